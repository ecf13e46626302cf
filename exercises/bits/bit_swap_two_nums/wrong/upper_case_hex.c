/* bits/bit_swap_two_nums, a wrong answer: the words are printed with %X,
 * in upper-case hexadecimal.
 *
 * Fails: bit_swap_two_nums(0xabcdef, 0x0, 4, 9): hex in lower case, no 0x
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
    printf("Number %X after swapping = %X\n", a, new_a);
    printf("Number %X after swapping = %X\n", b, new_b);
}
