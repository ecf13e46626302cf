#include "field.h"
#include <bitops.h>

unsigned setbits(unsigned x, int p, int n, unsigned y) {
    const bits::Field f = bits::field_at(p, n);
    // Clear the whole field first, so y's 0 bits land as well as its 1 bits.
    return (x & ~(f.mask << f.shift)) | ((y & f.mask) << f.shift);
}
