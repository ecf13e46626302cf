// Cases of setbits(x, p, n, y): the word, the field (its highest bit p and
// its length n), the bits to put there, and the result. Valid C and C++: the
// library's tests and the graded exercise bits/setbits read the same rows.
#ifndef BITS_SETBITS_CASES_H
#define BITS_SETBITS_CASES_H

struct setbits_case {
    const char *name;  // an identifier: the test's name
    const char *title; // what the case is, in words
    unsigned x;
    int p, n;
    unsigned y;
    unsigned result;
};

static const struct setbits_case setbits_cases[] = {
    {"clears_the_field_first", "the field's 0 bits land too", 0xFFu, 3, 4, 0x5u, 0xF5u},
    {"middle_field", "bits 15..8 become AB", 0x12345678u, 15, 8, 0xABu, 0x1234AB78u},
    {"only_the_low_bits_of_y", "only y's low 4 bits count", 0x0u, 7, 4, 0xFFFu, 0xF0u},
    {"top_field", "the four highest bits", 0x0u, 31, 4, 0xAu, 0xA0000000u},
    {"lowest_bit_cleared", "bit 0 alone cleared", 0xFFFFFFFFu, 0, 1, 0x0u, 0xFFFFFFFEu},
    {"whole_word", "the field is the whole word", 0x12345678u, 31, 32, 0xCAFEF00Du, 0xCAFEF00Du},
    {"empty_field", "a field of no bits changes nothing", 0x12345678u, 5, 0, 0xFFFFu, 0x12345678u},
    {"longer_than_the_word", "33 bits do not fit: unchanged", 0x12345678u, 31, 33, 0x0u,
     0x12345678u},
    {"position_below_bit_zero", "bit -1 does not exist: unchanged", 0x12345678u, -1, 1, 0x1u,
     0x12345678u},
    {"position_above_bit_31", "bit 32 does not exist: unchanged", 0x12345678u, 32, 1, 0x1u,
     0x12345678u},
    {"field_reaching_below_bit_zero", "bits 2..-1 reach outside the word: unchanged", 0x12345678u,
     2, 4, 0xFu, 0x12345678u},
    {"negative_length", "a negative length: unchanged", 0x12345678u, 5, -1, 0x0u, 0x12345678u},
};

#endif // BITS_SETBITS_CASES_H
