// Two's-complement 32-bit arithmetic without signed overflow: the operands
// are added in unsigned arithmetic, which wraps by definition, and the result
// is converted back (modular since C++20).
#ifndef LINKING_DEMOS_WRAPPING_H
#define LINKING_DEMOS_WRAPPING_H

namespace {

constexpr int wrapping_add(int a, int b) {
    return static_cast<int>(static_cast<unsigned>(a) + static_cast<unsigned>(b));
}

constexpr int wrapping_sub(int a, int b) {
    return static_cast<int>(static_cast<unsigned>(a) - static_cast<unsigned>(b));
}

} // namespace

#endif
