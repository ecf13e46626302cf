/* bits/bit_swap_two_nums, a wrong answer: nothing checks the positions, so
 * bit 32 or bit -1 is a shift by 32 or by -1: undefined behaviour.
 *
 * Fails: bit_swap_two_nums(0x1, 0x0, 0, 32): no bit 32: nothing changes
 */
#include <stdio.h>
#include <bits/bitops.h>

void bit_swap_two_nums(unsigned a, unsigned b, int i, int j) {
    unsigned differ = ((a >> i) & 1u) ^ ((b >> j) & 1u);
    printf("Number %x after swapping = %x\n", a, a ^ (differ << i));
    printf("Number %x after swapping = %x\n", b, b ^ (differ << j));
}
