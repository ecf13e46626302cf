/* bits/bit_swap_two_nums, a wrong answer: bit i is used in both words, so j
 * is ignored.
 *
 * Fails: bit_swap_two_nums(0x80000000, 0xfffffffe, 31, 0): bit 31 of one word with bit 0 of the other
 */
#include <stdio.h>
#include <bits/bitops.h>

void bit_swap_two_nums(unsigned a, unsigned b, int i, int j) {
    unsigned new_a = a, new_b = b;
    if (i >= 0 && i <= 31 && j >= 0 && j <= 31) {
        unsigned differ = ((a >> i) & 1u) ^ ((b >> i) & 1u);
        new_a = a ^ (differ << i);
        new_b = b ^ (differ << i);
    }
    printf("Number %x after swapping = %x\n", a, new_a);
    printf("Number %x after swapping = %x\n", b, new_b);
}
