#include "str_lib.h"

// Copies src over dst from the first character forward.  Each character is
// read before any later position of dst is written, so moving the tail of a
// string to the left over itself (src after dst) is safe.
char *str_cpy(char *dst, const char *src) {
    char *d = dst;
    while ((*d++ = *src++) != '\0')
        ;
    return dst;
}
