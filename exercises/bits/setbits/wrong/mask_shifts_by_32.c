/* bits/setbits, a wrong answer: the mask is (1u << n) - 1 and nothing checks
 * the field, so n = 32 shifts by the width of the word and fields outside
 * the word shift by negative or too large amounts: undefined behaviour.
 *
 * Fails: setbits(0x12345678, 31, 32, 0xCAFEF00D): the field is the whole word
 */
#include <bits/bitops.h>

unsigned setbits(unsigned x, int p, int n, unsigned y) {
    int shift = p + 1 - n;
    unsigned mask = (1u << n) - 1;
    return (x & ~(mask << shift)) | ((y & mask) << shift);
}
