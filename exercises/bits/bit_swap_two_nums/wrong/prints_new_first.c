/* bits/bit_swap_two_nums, a wrong answer: each line shows the new word
 * first and the old one second.
 *
 * Fails: bit_swap_two_nums(0x1, 0x0, 0, 0): different bits change places
 */
#include <stdio.h>
#include <bits/bitops.h>

void bit_swap_two_nums(unsigned a, unsigned b, int i, int j) {
    unsigned new_a = a, new_b = b;
    if (i >= 0 && i <= 31 && j >= 0 && j <= 31) {
        unsigned differ = ((a >> i) & 1u) ^ ((b >> j) & 1u);
        new_a = a ^ (differ << i);
        new_b = b ^ (differ << j);
    }
    printf("Number %x after swapping = %x\n", new_a, a);
    printf("Number %x after swapping = %x\n", new_b, b);
}
