/*
 * XOR with the shifted mask flips the field; mask 0 flips nothing.
 */
#include "field.h"
#include <bitops.h>

unsigned invert(unsigned x, int p, int n) {
    const bits::Field f = bits::field_at(p, n);
    return x ^ (f.mask << f.shift);
}
