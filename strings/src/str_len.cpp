#include "str_lib.h"

// Counts the characters before the terminator.
int str_len(const char *s) {
    int n = 0;
    while (s[n] != '\0')
        ++n;
    return n;
}
