/* bits/bit_swap_two_nums, a correct answer: when the two bits differ, flip
 * both; then print each word before and after. */
#include <stdio.h>
#include <bits/bitops.h>

void bit_swap_two_nums(unsigned a, unsigned b, int i, int j) {
    unsigned new_a = a, new_b = b;
    /* Positions outside the word exchange nothing (and are never shifted by). */
    if (i >= 0 && i <= 31 && j >= 0 && j <= 31) {
        unsigned differ = ((a >> i) & 1u) ^ ((b >> j) & 1u);
        new_a = a ^ (differ << i);
        new_b = b ^ (differ << j);
    }
    printf("Number %x after swapping = %x\n", a, new_a);
    printf("Number %x after swapping = %x\n", b, new_b);
}
