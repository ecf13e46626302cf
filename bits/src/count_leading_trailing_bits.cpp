#include <bitops.h>

namespace {
constexpr unsigned top_bit = 0x80000000u;

// One end bit per step. Shifting brings in 0 bits, so a run of 1 bits always
// ends, after at most 32 steps. A run of 0 bits in x is a run of 1 bits in ~x,
// which also gives the cleared counters their result for 0: 32.
int leading_ones(unsigned x) {
    int n = 0;
    for (; x & top_bit; x <<= 1)
        ++n; // invariant: the n bits shifted out were all 1
    return n;
}

int trailing_ones(unsigned x) {
    int n = 0;
    for (; x & 1u; x >>= 1)
        ++n;
    return n;
}
} // namespace

// O(length of the run): one step per leading 1 bit, at most 32.
int cnt_leading_set_bits(unsigned x) {
    return leading_ones(x);
}
// O(length of the run): one step per leading 0 bit, at most 32.
int cnt_leading_cleared_bits(unsigned x) {
    return leading_ones(~x);
}
// O(length of the run): one step per trailing 1 bit, at most 32.
int cnt_trailing_set_bits(unsigned x) {
    return trailing_ones(x);
}
// O(length of the run): one step per trailing 0 bit, at most 32.
int cnt_trailing_cleared_bits(unsigned x) {
    return trailing_ones(~x);
}
