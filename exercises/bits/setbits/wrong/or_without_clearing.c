/* bits/setbits, a wrong answer: y's bits are ORed in without clearing the
 * field first, so the field's old 1 bits stay where y has 0 bits.
 *
 * Fails: setbits(0xFF, 3, 4, 0x5): the field's 0 bits land too
 */
#include <bits/bitops.h>

unsigned setbits(unsigned x, int p, int n, unsigned y) {
    if (n < 1 || n > 32 || p > 31 || p - n + 1 < 0)
        return x;
    int shift = p + 1 - n;
    unsigned mask = ~0u >> (32 - n);
    return x | ((y & mask) << shift);
}
