/* bits/setbits, a wrong answer: y is shifted in whole, so its bits above the
 * low n spill over the bits of x above the field. */
#include <bits/bitops.h>

unsigned setbits(unsigned x, int p, int n, unsigned y) {
    if (n < 1 || n > 32 || p > 31 || p - n + 1 < 0)
        return x;
    int shift = p + 1 - n;
    unsigned mask = ~0u >> (32 - n);
    return (x & ~(mask << shift)) | (y << shift);
}
