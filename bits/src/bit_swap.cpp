#include "field.h"
#include <bitops.h>

unsigned bit_swap(unsigned x, int i, int j) {
    if (!bits::bit_in_word(i) || !bits::bit_in_word(j))
        return x;
    // d is 1 when the bits differ; flipping both then exchanges them.
    unsigned d = ((x >> i) ^ (x >> j)) & 1u;
    return x ^ ((d << i) | (d << j));
}
