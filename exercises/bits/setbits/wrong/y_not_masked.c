/* bits/setbits, a wrong answer: y is shifted in whole, so its bits above the
 * low n spill over the bits of x above the field.
 *
 * Fails: setbits(0x0, 7, 4, 0xFFF): only y's low 4 bits count
 */
#include <bits/bitops.h>

unsigned setbits(unsigned x, int p, int n, unsigned y) {
    if (n < 1 || n > 32 || p > 31 || p - n + 1 < 0)
        return x;
    int shift = p + 1 - n;
    unsigned mask = ~0u >> (32 - n);
    return (x & ~(mask << shift)) | (y << shift);
}
