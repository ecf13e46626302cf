#include "field.h"
#include <bitops.h>
#include <cstdio>

void bit_swap_two_nums(unsigned a, unsigned b, int i, int j) {
    unsigned new_a = a, new_b = b;
    if (bits::bit_in_word(i) && bits::bit_in_word(j)) {
        // d is 1 when the two bits differ; flipping both then exchanges them.
        unsigned d = ((a >> i) & 1u) ^ ((b >> j) & 1u);
        new_a ^= d << i;
        new_b ^= d << j;
    }
    std::printf("Number %x after swapping = %x\n", a, new_a);
    std::printf("Number %x after swapping = %x\n", b, new_b);
}
