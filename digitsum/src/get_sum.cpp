#include "get_sum.h"

int get_sum(const char *text, int *found) {
    if (*text == '\0')
        return 0;
    // Compared as a signed 8-bit value, so bytes of 128 and above are not digits.
    const signed char c = static_cast<signed char>(*text);
    int value = 0;
    if (c >= '0' && c <= '9') {
        *found = 1;
        value = c - '0';
    }
    return value + get_sum(text + 1, found);
}
