// bits/bit_swap_two_nums: the rows of the table bits_test.cpp runs, and
// random words and positions (some outside the word) checked against a
// bit-by-bit model. The two printed lines are compared byte for byte.
#include <bitops.h>

#include "cases/bit_swap_two_nums_cases.h"
#include "grade/case.h"

#include <cstdio>
#include <random>
#include <string>

namespace {

std::string hex(unsigned v) {
    char text[16];
    std::snprintf(text, sizeof text, "%x", v);
    return text;
}

bool in_word(int i) {
    return i >= 0 && i <= 31;
}

// Both lines, from the two bits read one at a time.
std::string model(unsigned a, unsigned b, int i, int j) {
    unsigned new_a = a, new_b = b;
    if (in_word(i) && in_word(j)) {
        bool bit_a = (a >> i) & 1u, bit_b = (b >> j) & 1u;
        new_a = bit_b ? a | (1u << i) : a & ~(1u << i);
        new_b = bit_a ? b | (1u << j) : b & ~(1u << j);
    }
    return "Number " + hex(a) + " after swapping = " + hex(new_a) + "\n" + "Number " + hex(b) +
           " after swapping = " + hex(new_b) + "\n";
}

std::string call_words(unsigned a, unsigned b, int i, int j) {
    return "bit_swap_two_nums(0x" + hex(a) + ", 0x" + hex(b) + ", " + std::to_string(i) + ", " +
           std::to_string(j) + ")";
}

std::string hint_for(const std::string &want, const std::string &got, int i, int j) {
    if (!in_word(i) || !in_word(j))
        return "a position outside 0 .. 31 exchanges nothing: print each word unchanged, "
               "without shifting by that position";
    for (char c : got)
        if (c >= 'A' && c <= 'F')
            return "%x prints lower-case hexadecimal";
    if (got.find("0x") != std::string::npos)
        return "%x prints no 0x prefix";
    if (got.size() == want.size())
        return "bit i belongs to a and bit j to b; each line shows the old word, then the new "
               "one";
    return "print exactly \"Number %x after swapping = %x\\n\", for a and then for b";
}

void check(grade::Report &r, unsigned a, unsigned b, int i, int j, const std::string &want) {
    std::string got = grade::call_with_io("", [&] { bit_swap_two_nums(a, b, i, j); });
    r.output("standard output", want, got, hint_for(want, got, i, j));
}

} // namespace

void grade::exercise_cases(grade::Cases &cases, unsigned seed) {
    for (const bit_swap_two_nums_case &c : bit_swap_two_nums_cases) {
        cases.add(call_words(c.a, c.b, c.i, c.j) + ": " + c.title,
                  [c](grade::Report &r) { check(r, c.a, c.b, c.i, c.j, c.out); });
    }
    std::mt19937 rng(seed);
    for (int k = 1; k <= 12; k++) {
        unsigned a = static_cast<unsigned>(rng()), b = static_cast<unsigned>(rng());
        int i = static_cast<int>(rng() % 32), j = static_cast<int>(rng() % 32);
        if (k % 4 == 0)
            j = k % 8 == 0 ? -1 - static_cast<int>(rng() % 3) : 32 + static_cast<int>(rng() % 3);
        cases.add_random("random " + call_words(a, b, i, j), [a, b, i, j](grade::Report &r) {
            check(r, a, b, i, j, model(a, b, i, j));
        });
    }
}
