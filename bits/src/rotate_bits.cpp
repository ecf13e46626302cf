#include <bitops.h>

namespace {
// k modulo 32 in the mathematical sense, also for negative k: 2^32 is a
// multiple of 32, so the low five bits of k's two's complement are k mod 32.
constexpr unsigned mod32(int k) {
    return static_cast<unsigned>(k) & 31u;
}

// x rotated left by r, 0 <= r <= 31. Both shift amounts stay below 32 (a
// rotation by 0 ORs x with itself). A right rotation by r is a left one by
// 32 - r, so this one helper serves both directions.
constexpr unsigned rotate_left(unsigned x, unsigned r) {
    return (x << r) | (x >> ((32u - r) & 31u));
}
} // namespace

unsigned left_rotate_bits(unsigned x) {
    return rotate_left(x, 1);
}
unsigned right_rotate_bits(unsigned x) {
    return rotate_left(x, 31);
}
unsigned left_rotate_n_bits(unsigned x, int k) {
    return rotate_left(x, mod32(k));
}
unsigned right_rotate_n_bits(unsigned x, int k) {
    return rotate_left(x, (32u - mod32(k)) & 31u);
}
