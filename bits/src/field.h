// Bit fields and single bits of a 32-bit word, shared by the field operations
// of libbits. Internal: not part of the library's interface.
#pragma once

namespace bits {

// An n-bit field whose highest bit is p: the low n bits set, and the shift
// that moves them into place. mask is 0 when the field is empty or does not
// lie in the word (n outside 1..32, p above 31, or p - n + 1 below 0); every
// shift amount built from a nonzero mask stays below 32.
struct Field {
    unsigned mask = 0;
    int shift = 0;
};

constexpr Field field_at(int p, int n) {
    if (n < 1 || n > 32 || p > 31 || p < n - 1)
        return {};
    return {~0u >> (32 - n), p + 1 - n};
}

// True when position i names a bit of the word.
constexpr bool bit_in_word(int i) {
    return i >= 0 && i <= 31;
}

} // namespace bits
