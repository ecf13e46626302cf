/* bits/bit_swap_two_nums: write bit_swap_two_nums here, then grade it:
 *
 *     dist/bin/grade bits/bit_swap_two_nums solution.c
 *
 * README.md beside this file says what bit_swap_two_nums must do. */
#include <bits/bitops.h>

void bit_swap_two_nums(unsigned a, unsigned b, int i, int j) {
    /* Write the exchange and the two printed lines here. */
    (void)a;
    (void)b;
    (void)i;
    (void)j;
}
