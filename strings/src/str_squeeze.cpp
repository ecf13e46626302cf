#include "str_primitives.h"
#include "str_lib.h"

// One pass in O(n): w is the length of the squeezed prefix; a character is
// kept when it differs from the last kept one.  The places the string gives
// up, from its new terminator to its old one, are cleared, as moving the tail
// left once per repeat would leave them.
char *str_squeeze(char *str) {
    const int len = str_len(str);
    int w = 0;
    // Invariant: str[0..w) is the squeezed form of the original str[0..r).
    for (int r = 0; r < len; ++r) {
        if (w == 0 || str[r] != str[w - 1])
            str[w++] = str[r];
    }
    while (w < len)
        str[w++] = '\0';
    return str;
}
