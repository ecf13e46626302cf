/* bits/setbits: write setbits here, then grade it:
 *
 *     dist/bin/grade bits/setbits solution.c
 *
 * README.md beside this file says what setbits must do. */
#include <bits/bitops.h>

unsigned setbits(unsigned x, int p, int n, unsigned y) {
    /* Write the field operation here. */
    (void)x;
    (void)p;
    (void)n;
    (void)y;
    return 0xDEADBEEF;
}
