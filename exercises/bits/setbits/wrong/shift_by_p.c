/* bits/setbits, a wrong answer: the field is shifted by p, as if p were its
 * lowest bit, instead of by p + 1 - n.
 *
 * Fails: setbits(0x12345678, 15, 8, 0xAB): bits 15..8 become AB
 */
#include <bits/bitops.h>

unsigned setbits(unsigned x, int p, int n, unsigned y) {
    if (n < 1 || n > 32 || p > 31 || p - n + 1 < 0)
        return x;
    unsigned mask = ~0u >> (32 - n);
    return (x & ~(mask << p)) | ((y & mask) << p);
}
