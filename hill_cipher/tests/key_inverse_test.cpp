// The table of keys and their inverses modulo 26
// (tests/cases/key_inverse_mod26_cases.h): each inverse checked by multiplication,
// each refusal by the determinant's common factor with 26, and the lesson of
// the table run through the program: encrypting the cipher with the inverse
// key gives the letters back, where the program's own real-valued inverse
// does not for the textbook key.
#include "cases/key_inverse_mod26_cases.h"

#include <harness/harness.h>

#include <gtest/gtest.h>

#include <numeric>
#include <ostream>
#include <string>

// Test names and failure messages show the case by its name (found by
// argument-dependent lookup, so beside the row type).
inline void PrintTo(const key_inverse_mod26_case &c, std::ostream *os) {
    *os << c.name;
}

namespace {

// x modulo 26 in 0..25, for any sign.
long long residue(long long x) {
    return (x % 26 + 26) % 26;
}

long long determinant_mod26(const int k[3][3]) {
    long long r[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r[i][j] = residue(k[i][j]);
    return residue(r[0][0] * (r[1][1] * r[2][2] - r[2][1] * r[1][2]) +
                   r[0][1] * (r[2][0] * r[1][2] - r[1][0] * r[2][2]) +
                   r[0][2] * (r[1][0] * r[2][1] - r[2][0] * r[1][1]));
}

class KeyInverseRow : public ::testing::TestWithParam<key_inverse_mod26_case> {};

TEST_P(KeyInverseRow, InverseTimesKeyIsTheIdentity) {
    const key_inverse_mod26_case &c = GetParam();
    const long long d = determinant_mod26(c.key);
    if (!c.invertible) {
        EXPECT_NE(std::gcd(d, 26LL), 1) << "Det " << d << " has an inverse modulo 26";
        return;
    }
    ASSERT_EQ(std::gcd(d, 26LL), 1);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            EXPECT_GE(c.inverse[i][j], 0);
            EXPECT_LE(c.inverse[i][j], 25);
            long long key_inverse = 0, inverse_key = 0;
            for (int k = 0; k < 3; ++k) {
                key_inverse += residue(c.key[i][k]) * c.inverse[k][j];
                inverse_key += c.inverse[i][k] * residue(c.key[k][j]);
            }
            EXPECT_EQ(residue(key_inverse), i == j ? 1 : 0) << "key x inverse at " << i << j;
            EXPECT_EQ(residue(inverse_key), i == j ? 1 : 0) << "inverse x key at " << i << j;
        }
}

INSTANTIATE_TEST_SUITE_P(Table, KeyInverseRow, ::testing::ValuesIn(key_inverse_mod26_cases),
                         harness::RowName());

// The program's encryption with the inverse key as its key decrypts: given
// the cipher of ACT, its cipher lines are the letters A, C and T again.
TEST(KeyInverse, ProgramWithTheInverseKeyDecrypts) {
    for (const key_inverse_mod26_case &c : key_inverse_mod26_cases) {
        if (!c.invertible)
            continue;
        SCOPED_TRACE(c.name);
        const int letters[3] = {0, 2, 19}; // A C T
        std::string typed;
        for (int i = 0; i < 3; ++i) {
            long long sum = 0;
            for (int k = 0; k < 3; ++k)
                sum += residue(c.key[i][k]) * letters[k];
            typed += static_cast<char>('A' + residue(sum));
        }
        typed += "\n";
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                typed += std::to_string(c.inverse[i][j]) + "\n";
        const harness::RunResult r = harness::run(HILL_CIPHER_PATH, {}, typed);
        EXPECT_NE(r.out.find("\n0 A \n2 C \n19 T \nDet = "), std::string::npos) << r.out;
    }
}

// The program's own decryption, with its real-valued inverse, turns the
// textbook key's cipher of ACT into "7 C N", though the key has an inverse
// modulo 26 (the first row of the table).
TEST(KeyInverse, RealValuedInverseFailsOnTheTextbookKey) {
    const key_inverse_mod26_case &c = key_inverse_mod26_cases[0];
    ASSERT_STREQ(c.name, "textbook_key");
    std::string typed = "ACT\n";
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            typed += std::to_string(c.key[i][j]) + "\n";
    const harness::RunResult r = harness::run(HILL_CIPHER_PATH, {}, typed);
    EXPECT_NE(r.out.find("15 P \n14 O \n7 H \nDet = 25\n"), std::string::npos) << r.out;
    const std::string decrypted = "7 \nC \nN \n";
    ASSERT_GE(r.out.size(), decrypted.size());
    EXPECT_EQ(r.out.substr(r.out.size() - decrypted.size()), decrypted);
}

} // namespace
