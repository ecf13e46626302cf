// libbits against independent oracles: <bit> for the counters and rotations,
// bit-by-bit models written here for the field and single-bit operations.
#include <bitops.h>

#include "cases/bit_swap_two_nums_cases.h"
#include "cases/setbits_cases.h"

#include <gtest/gtest.h>
#include <harness/harness.h>

#include <bit>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <random>
#include <vector>

// Test names and failure messages show the case by its name (found by
// argument-dependent lookup, so beside the row types).
inline void PrintTo(const setbits_case &c, std::ostream *os) {
    *os << c.name;
}
inline void PrintTo(const bit_swap_two_nums_case &c, std::ostream *os) {
    *os << c.name;
}

namespace {

// --- Inputs ---------------------------------------------------------------

std::vector<unsigned> words(int random_count) {
    std::vector<unsigned> w = {0u,          ~0u,         1u,          0x80000000u, 0x7FFFFFFFu,
                               0xFFFFFFFEu, 0x55555555u, 0xAAAAAAAAu, 0x0000FFFFu, 0xF0F0F00Fu};
    std::mt19937 rng(0xB175);
    for (int i = 0; i < random_count; ++i)
        w.push_back(static_cast<unsigned>(rng()));
    // Words with long runs at either end, which random words rarely have.
    for (int k = 0; k < 32; ++k) {
        w.push_back(~0u << k);
        w.push_back(~0u >> k);
        w.push_back(1u << k);
    }
    return w;
}

// Every position and length in the word, the values just outside, and extremes.
std::vector<int> positions() {
    std::vector<int> p = {INT_MIN, INT_MIN + 1, -64, -33, -32, -31};
    for (int i = -3; i <= 35; ++i)
        p.push_back(i);
    for (int i : {63, 64, 65, INT_MAX - 1, INT_MAX})
        p.push_back(i);
    return p;
}

// --- Bit-by-bit models ----------------------------------------------------

bool bit(unsigned x, int i) {
    return (x >> i) & 1u;
}
unsigned with_bit(unsigned x, int i, bool v) {
    return v ? x | (1u << i) : x & ~(1u << i);
}
bool in_word(int i) {
    return i >= 0 && i < 32;
}

// A field of n bits with highest bit p lies in the word when every one of its
// bits does and it has at least one bit.
bool field_in_word(int p, int n) {
    if (n < 1 || n > 32)
        return false;
    return in_word(p) && in_word(p - (n - 1));
}

unsigned model_bit_copy(unsigned a, unsigned b, int n, int pa, int pb) {
    if (!field_in_word(pa, n) || !field_in_word(pb, n))
        return b;
    for (int k = 0; k < n; ++k)
        b = with_bit(b, pb - k, bit(a, pa - k));
    return b;
}

unsigned model_invert(unsigned x, int p, int n) {
    if (!field_in_word(p, n))
        return x;
    for (int k = 0; k < n; ++k)
        x = with_bit(x, p - k, !bit(x, p - k));
    return x;
}

unsigned model_setbits(unsigned x, int p, int n, unsigned y) {
    if (!field_in_word(p, n))
        return x;
    for (int k = 0; k < n; ++k)
        x = with_bit(x, p - k, bit(y, n - 1 - k));
    return x;
}

unsigned model_bit_swap(unsigned x, int i, int j) {
    if (!in_word(i) || !in_word(j))
        return x;
    const bool bi = bit(x, i), bj = bit(x, j);
    return with_bit(with_bit(x, i, bj), j, bi);
}

unsigned model_toggle(unsigned x, int parity) {
    for (int i = parity; i < 32; i += 2)
        x = with_bit(x, i, !bit(x, i));
    return x;
}

std::string hex(unsigned v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%x", v);
    return buf;
}

// --- Cases of the operations' descriptions -----------------------------------

TEST(Bits, DescribedCases) {
    EXPECT_EQ(bit_copy(0xF0, 0x00, 4, 7, 3), 0x0Fu);
    EXPECT_EQ(bit_copy(0x0, 0xFF, 4, 3, 7), 0x0Fu);
    EXPECT_EQ(bit_swap(0x1, 0, 4), 0x10u);
    EXPECT_EQ(bit_swap(0x11, 0, 4), 0x11u);
    EXPECT_EQ(cnt_leading_set_bits(0xF0000000), 4);
    EXPECT_EQ(cnt_leading_set_bits(0x7FFFFFFF), 0);
    EXPECT_EQ(cnt_leading_set_bits(0xFFFFFFFF), 32);
    EXPECT_EQ(cnt_trailing_set_bits(0x7), 3);
    EXPECT_EQ(cnt_trailing_set_bits(0xFFFFFFFF), 32);
    EXPECT_EQ(cnt_trailing_cleared_bits(0x8), 3);
    EXPECT_EQ(cnt_leading_cleared_bits(0x1), 31);
    EXPECT_EQ(invert(0x0, 7, 4), 0xF0u);
    EXPECT_EQ(left_rotate_bits(0x80000001), 0x3u);
    EXPECT_EQ(right_rotate_bits(0x1), 0x80000000u);
    EXPECT_EQ(left_rotate_n_bits(0x12345678, 0), 0x12345678u);
    EXPECT_EQ(left_rotate_n_bits(0x12345678, 32), 0x12345678u);
    EXPECT_EQ(left_rotate_n_bits(0x80000000, 1), 0x1u);
    EXPECT_EQ(right_rotate_n_bits(0x1, 4), 0x10000000u);
    EXPECT_EQ(count_bit_set(0), 0);
    EXPECT_EQ(count_bit_clear(0), 32);
    EXPECT_EQ(count_bit_clear(0xFFFFFFFF), 0);
    EXPECT_EQ(even_bit_toggle(0), 0x55555555u);
    EXPECT_EQ(odd_bit_toggle(0xFFFFFFFF), 0x55555555u);
}

// --- setbits: the table of cases, described ones and choices alike ---------

class Setbits : public testing::TestWithParam<setbits_case> {};

TEST_P(Setbits, ReplacesTheField) {
    const setbits_case &c = GetParam();
    EXPECT_EQ(setbits(c.x, c.p, c.n, c.y), c.result) << c.title;
}

INSTANTIATE_TEST_SUITE_P(Cases, Setbits, testing::ValuesIn(setbits_cases), harness::RowName());

// --- Choices for arguments outside the word --------------------------------

TEST(Bits, OutOfRangeChoices) {
    const unsigned x = 0x12345678;
    // The cleared-bit run counters count the whole word of 0.
    EXPECT_EQ(cnt_leading_cleared_bits(0), 32);
    EXPECT_EQ(cnt_trailing_cleared_bits(0), 32);
    // An empty field changes nothing; the 32-bit field is the whole word.
    EXPECT_EQ(invert(x, 5, 0), x);
    EXPECT_EQ(invert(x, 31, 32), ~x);
    EXPECT_EQ(bit_copy(0xCAFEF00D, x, 32, 31, 31), 0xCAFEF00Du);
    // A field reaching outside the word leaves the word as it is.
    EXPECT_EQ(invert(x, 32, 1), x);
    EXPECT_EQ(invert(x, 2, 4), x);
    EXPECT_EQ(bit_copy(~0u, x, 4, 40, 7), x);
    EXPECT_EQ(bit_copy(~0u, x, 4, 7, 2), x);
    // A bit position outside the word exchanges nothing.
    EXPECT_EQ(bit_swap(x, 3, 32), x);
    EXPECT_EQ(bit_swap(x, -1, 3), x);
    // Rotation counts are taken modulo 32, negative ones turning the other way.
    EXPECT_EQ(left_rotate_n_bits(0x1, -1), 0x80000000u);
    EXPECT_EQ(right_rotate_n_bits(0x1, -1), 0x2u);
    EXPECT_EQ(left_rotate_n_bits(0x1, 33), 0x2u);
    EXPECT_EQ(right_rotate_n_bits(0x1, INT_MIN), 0x1u);
}

// --- Every argument against the oracles -------------------------------------

TEST(Bits, RunCountersMatchBit) {
    for (unsigned x : words(20000)) {
        SCOPED_TRACE(hex(x));
        ASSERT_EQ(cnt_leading_set_bits(x), std::countl_one(x));
        ASSERT_EQ(cnt_leading_cleared_bits(x), std::countl_zero(x));
        ASSERT_EQ(cnt_trailing_set_bits(x), std::countr_one(x));
        ASSERT_EQ(cnt_trailing_cleared_bits(x), std::countr_zero(x));
        ASSERT_EQ(count_bit_set(x), std::popcount(x));
        ASSERT_EQ(count_bit_clear(x), 32 - std::popcount(x));
    }
}

TEST(Bits, RotationsMatchBit) {
    const std::vector<int> counts = positions();
    for (unsigned x : words(1000)) {
        SCOPED_TRACE(hex(x));
        ASSERT_EQ(left_rotate_bits(x), std::rotl(x, 1));
        ASSERT_EQ(right_rotate_bits(x), std::rotr(x, 1));
        for (int k : counts) {
            ASSERT_EQ(left_rotate_n_bits(x, k), std::rotl(x, k)) << "k " << k;
            ASSERT_EQ(right_rotate_n_bits(x, k), std::rotr(x, k)) << "k " << k;
        }
    }
}

TEST(Bits, TogglesMatchModel) {
    for (unsigned x : words(2000)) {
        ASSERT_EQ(even_bit_toggle(x), model_toggle(x, 0)) << hex(x);
        ASSERT_EQ(odd_bit_toggle(x), model_toggle(x, 1)) << hex(x);
    }
}

TEST(Bits, SingleFieldOperationsMatchModel) {
    const std::vector<int> args = positions();
    const std::vector<unsigned> ws = words(24);
    for (unsigned x : ws) {
        const unsigned y = std::rotl(x, 13) ^ 0x9E3779B9u;
        for (int p : args)
            for (int n : args) {
                ASSERT_EQ(invert(x, p, n), model_invert(x, p, n))
                    << hex(x) << " p " << p << " n " << n;
                ASSERT_EQ(setbits(x, p, n, y), model_setbits(x, p, n, y))
                    << hex(x) << " p " << p << " n " << n << " y " << hex(y);
            }
    }
}

TEST(Bits, BitCopyMatchesModel) {
    const std::vector<int> args = positions();
    const std::vector<unsigned> ws = words(4);
    for (std::size_t w = 0; w + 1 < ws.size(); w += 7) {
        const unsigned a = ws[w], b = ws[w + 1];
        for (int n : args)
            for (int pa : args)
                for (int pb : args)
                    ASSERT_EQ(bit_copy(a, b, n, pa, pb), model_bit_copy(a, b, n, pa, pb))
                        << hex(a) << " " << hex(b) << " n " << n << " pa " << pa << " pb " << pb;
    }
}

TEST(Bits, BitSwapMatchesModel) {
    const std::vector<int> args = positions();
    for (unsigned x : words(64))
        for (int i : args)
            for (int j : args)
                ASSERT_EQ(bit_swap(x, i, j), model_bit_swap(x, i, j))
                    << hex(x) << " i " << i << " j " << j;
}

// --- The printing operation -------------------------------------------------

class BitSwapTwoNums : public testing::TestWithParam<bit_swap_two_nums_case> {};

TEST_P(BitSwapTwoNums, PrintsBothResults) {
    const bit_swap_two_nums_case &c = GetParam();
    harness::Output got = harness::capture([&] { bit_swap_two_nums(c.a, c.b, c.i, c.j); });
    EXPECT_EQ(got.out, c.out);
    EXPECT_EQ(got.err, "");
}

INSTANTIATE_TEST_SUITE_P(Cases, BitSwapTwoNums, testing::ValuesIn(bit_swap_two_nums_cases),
                         harness::RowName());

// Both printed results against the model, over every pair of positions.
TEST(Bits, BitSwapTwoNumsMatchesModel) {
    const std::vector<int> args = positions();
    const unsigned a = 0x9E3779B9u, b = 0x7F4A7C15u;
    std::string expected;
    for (int i : args)
        for (int j : args) {
            unsigned na = a, nb = b;
            if (in_word(i) && in_word(j)) {
                na = with_bit(a, i, bit(b, j));
                nb = with_bit(b, j, bit(a, i));
            }
            expected += "Number " + hex(a) + " after swapping = " + hex(na) + "\n";
            expected += "Number " + hex(b) + " after swapping = " + hex(nb) + "\n";
        }
    harness::Output got = harness::capture([&] {
        for (int i : args)
            for (int j : args)
                bit_swap_two_nums(a, b, i, j);
    });
    EXPECT_EQ(got.out, expected);
}

} // namespace
