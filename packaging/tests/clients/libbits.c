/*
 * Calls two bit operations through the public header and prints both results.
 */
#include <bits/bitops.h>
#include <stdio.h>
int main(void) {
    printf("0x%08x %d\n", left_rotate_n_bits(0x80000001u, 4), count_bit_set(0xf0f0u));
    return 0;
}
