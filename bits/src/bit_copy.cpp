#include "field.h"
#include <bitops.h>

unsigned bit_copy(unsigned a, unsigned b, int n, int pa, int pb) {
    const bits::Field from = bits::field_at(pa, n), to = bits::field_at(pb, n);
    if (!from.mask || !to.mask)
        return b;
    unsigned fa = (a >> from.shift) & from.mask;
    unsigned fb = (b >> to.shift) & to.mask;
    // XOR in the difference: bits where the fields agree stay as they are.
    return b ^ ((fa ^ fb) << to.shift);
}
