# shellcheck shell=bash disable=SC2154 # work, cc32, run32: tour.sh and tour_lib.bash
# libbits: a few of the seventeen operations on a 32-bit word
# A C driver calls them and prints the words in hexadecimal (i386).
tour_work bits
write_source "$work/bits.c" <<'C'
#include <stdio.h>
#include <bitops.h>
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
    bit_swap_two_nums(0xfe, 0x10, 0, 4);
    return 0;
}
C
run "${cc32[@]}" -Idist/include/bits -Idist/include "$work/bits.c" \
    -Ldist/lib -l:libbits.so -Wl,-rpath,dist/lib -o "$work/bits"
run "${run32[@]}" "$work/bits"
notice "bit_swap_two_nums prints its own lines, in hex without 0x: fe is 0xfe, whose bit 0 took bit 4 of 0x10"
