#include "str_lib.h"
#include "str_str.h"

// The library's search is the plain left-to-right search of str_str.
char *sub_str(const char *s, const char *part) {
    return str_str(s, part);
}
