/* bits/bit_swap_two_nums: exchange bit i of a with bit j of b and print
 * both words before and after. The task is in README.md. */
#include <bits/bitops.h>

void bit_swap_two_nums(unsigned a, unsigned b, int i, int j) {
    /* Write the exchange and the two printed lines here. */
    (void)a;
    (void)b;
    (void)i;
    (void)j;
}
