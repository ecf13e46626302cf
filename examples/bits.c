/* libbits: masks, shifts and rotations on a 32-bit word. What to notice:
 * positions count from bit 0 on the right; a rotation by a negative count
 * turns the other way; every argument gives a defined result. */
#include <bits/bitops.h>
#include <stdio.h>

#define WORD(call) printf("%-36s = 0x%08x\n", #call, call)
#define COUNT(call) printf("%-36s = %d\n", #call, call)

int main(void) {
    WORD(bit_copy(0xf0, 0x00, 4, 7, 3));
    WORD(setbits(0xff, 3, 4, 0x5));
    WORD(invert(0x0, 7, 4));
    WORD(left_rotate_n_bits(0x80000001, 4));
    WORD(right_rotate_n_bits(0x1, -4));
    WORD(odd_bit_toggle(0xffffffff));
    COUNT(cnt_leading_cleared_bits(0x00ff0000));
    COUNT(count_bit_set(0xf0f0));
    bit_swap_two_nums(0x1, 0x0, 0, 0);
    return 0;
}
