/* bits/setbits: put the low n bits of y into the n-bit field of x whose
 * highest bit is p. The task is in README.md. */
#include <bits/bitops.h>

unsigned setbits(unsigned x, int p, int n, unsigned y) {
    /* Write the field operation here. */
    (void)x;
    (void)p;
    (void)n;
    (void)y;
    return 0xDEADBEEF;
}
