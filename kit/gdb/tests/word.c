// A few integers for draw/b: x from the argument (hex), and fixed ones.
#include <stdlib.h>

#include "fixture.h"

int main(int argc, char **argv) {
    unsigned x = argc > 1 ? (unsigned)strtoul(argv[1], NULL, 16) : 0;
    int negative = -1;
    signed char small = -128;
    long long wide = 1LL << 40;
    double ratio = 0.5;
    (void)negative;
    (void)small;
    (void)wide;
    (void)ratio;
    (void)x;

    drawn_here();
    return 0;
}
