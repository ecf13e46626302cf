#include "str_primitives.h"

char *snappend(char *dst, const char *src, int n) {
    while (*dst != '\0')
        ++dst;
    // The count is tested before each copy, so n <= 0 copies nothing.
    for (int copied = 0; copied < n && *src != '\0'; ++copied)
        *dst++ = *src++;
    *dst = '\0';
    return dst;
}
