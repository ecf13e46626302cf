// bits/setbits: the rows of the table bits_test.cpp runs, and random words
// and fields (some outside the word) checked against a bit-by-bit model.
// The word returned is drawn as the playground draws words, the field
// marked.
#include <bitops.h>

#include "cases/setbits_cases.h"
#include "grade/case.h"

#include <cstdio>
#include <random>
#include <string>

namespace {

std::string hex(unsigned v) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", v);
    return text;
}

bool field_in_word(int p, int n) {
    return n >= 1 && n <= 32 && p <= 31 && p - (n - 1) >= 0;
}

// The field's bits, one at a time: bit p - k of x becomes bit n - 1 - k of y.
unsigned model(unsigned x, int p, int n, unsigned y, unsigned &field) {
    field = 0;
    if (!field_in_word(p, n))
        return x;
    for (int k = 0; k < n; k++) {
        unsigned bit = 1u << (p - k);
        field |= bit;
        x = (y >> (n - 1 - k)) & 1u ? x | bit : x & ~bit;
    }
    return x;
}

std::string call_words(unsigned x, int p, int n, unsigned y) {
    return "setbits(" + hex(x) + ", " + std::to_string(p) + ", " + std::to_string(n) + ", " +
           hex(y) + ")";
}

std::string hint_for(unsigned x, int p, int n, unsigned y, unsigned want, unsigned got) {
    if (!field_in_word(p, n))
        return "this field does not lie in the word (or has no bits): return x unchanged, "
               "before shifting anything";
    unsigned field = 0;
    model(x, p, n, y, field);
    if ((got & ~field) != (want & ~field))
        return "bits outside the field changed: mask y to its low n bits, and shift by "
               "p + 1 - n (p is the field's highest bit)";
    if ((got & field) == ((want | x) & field))
        return "clear the field first (x & ~(mask << s)): ORing y in keeps the old 1 bits";
    return "the field is bits p .. p - n + 1; its shift is p + 1 - n";
}

void check_setbits(grade::Report &r, unsigned x, int p, int n, unsigned y) {
    unsigned field = 0;
    unsigned want = model(x, p, n, y, field);
    unsigned got = 0;
    std::string out = grade::call_with_io("", [&] { got = setbits(x, p, n, y); });
    kit_model expected{}, result{};
    kit_model_word(&expected, "x", want, field);
    kit_model_word(&result, "x", got, field);
    r.structure(expected, result, hint_for(x, p, n, y, want, got));
    kit_model_free(&expected);
    kit_model_free(&result);
    r.output("standard output", "", out, "setbits prints nothing");
}

} // namespace

void grade::exercise_cases(grade::Cases &cases, unsigned seed) {
    for (const setbits_case &c : setbits_cases) {
        cases.add(call_words(c.x, c.p, c.n, c.y) + ": " + c.title,
                  [c](grade::Report &r) { check_setbits(r, c.x, c.p, c.n, c.y); });
    }
    std::mt19937 rng(seed);
    for (int k = 1; k <= 16; k++) {
        unsigned x = static_cast<unsigned>(rng()), y = static_cast<unsigned>(rng());
        // Mostly fields in the word; one in four reaches outside it.
        int n = 1 + static_cast<int>(rng() % 32);
        int p = n - 1 + static_cast<int>(rng() % static_cast<unsigned>(33 - n));
        if (k % 4 == 0)
            p = static_cast<int>(rng() % 40) - 4;
        cases.add_random("random " + call_words(x, p, n, y),
                         [x, p, n, y](grade::Report &r) { check_setbits(r, x, p, n, y); });
    }
}
