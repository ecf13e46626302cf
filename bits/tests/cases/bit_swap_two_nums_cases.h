// Cases of bit_swap_two_nums(a, b, i, j): the two words, the two positions
// and the exact text printed. Valid C and C++: the library's tests and the
// graded exercise bits/bit_swap_two_nums read the same rows.
#ifndef BITS_BIT_SWAP_TWO_NUMS_CASES_H
#define BITS_BIT_SWAP_TWO_NUMS_CASES_H

struct bit_swap_two_nums_case {
    const char *name;  // an identifier: the test's name
    const char *title; // what the case is, in words
    unsigned a, b;
    int i, j;
    const char *out; // standard output, byte for byte
};

static const struct bit_swap_two_nums_case bit_swap_two_nums_cases[] = {
    {"DifferentBits", "different bits change places", 0x1u, 0x0u, 0, 0,
     "Number 1 after swapping = 0\nNumber 0 after swapping = 1\n"},
    {"EqualBits", "equal bits: nothing changes", 0x1u, 0x1u, 0, 0,
     "Number 1 after swapping = 1\nNumber 1 after swapping = 1\n"},
    {"TopAndBottom", "bit 31 of one word with bit 0 of the other", 0x80000000u, 0xfffffffeu, 31, 0,
     "Number 80000000 after swapping = 0\nNumber fffffffe after swapping = ffffffff\n"},
    {"LowerCaseHex", "hex in lower case, no 0x", 0xABCDEFu, 0x0u, 4, 9,
     "Number abcdef after swapping = abcdef\nNumber 0 after swapping = 0\n"},
    {"BitsAtDifferentPositions", "bits at different positions", 0xFEu, 0x10u, 0, 4,
     "Number fe after swapping = ff\nNumber 10 after swapping = 0\n"},
    {"PositionOutsideTheWord", "no bit 32: nothing changes", 0x1u, 0x0u, 0, 32,
     "Number 1 after swapping = 1\nNumber 0 after swapping = 0\n"},
    {"NegativePosition", "no bit -1: nothing changes", 0x0u, 0xFFu, -1, 3,
     "Number 0 after swapping = 0\nNumber ff after swapping = ff\n"},
};

#endif // BITS_BIT_SWAP_TWO_NUMS_CASES_H
