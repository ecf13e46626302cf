/* bits/setbits, a correct answer: build the field's mask, clear the field in
 * x, then put y's low n bits there. */
#include <bits/bitops.h>

unsigned setbits(unsigned x, int p, int n, unsigned y) {
    /* The field is bits p .. p - n + 1; outside the word there is nothing
     * to set, and a field of no bits changes nothing. */
    if (n < 1 || n > 32 || p > 31 || p - n + 1 < 0)
        return x;
    int shift = p + 1 - n;
    /* The low n bits set. ~0u >> (32 - n) is defined for n = 32 too, where
     * (1u << n) - 1 would shift by the width of the word. */
    unsigned mask = ~0u >> (32 - n);
    return (x & ~(mask << shift)) | ((y & mask) << shift);
}
