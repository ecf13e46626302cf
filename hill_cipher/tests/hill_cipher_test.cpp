// The Hill cipher program, run as a learner would, output compared byte for
// byte. The same expected text holds in both ABIs.
#include <harness/harness.h>

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

namespace {

using Key = std::array<int, 9>;

const std::string ask_text = "Enter Plain text of 3 letters : ";

std::string prompts(int count) {
    std::string s = "3x3 key matrix\n";
    for (int e = 0; e < count; ++e)
        s += "key_matrix[" + std::to_string(e / 3) + "][" + std::to_string(e % 3) + "] : ";
    return s;
}

// Everything the program prints up to the echo of the key.
std::string dialogue(const Key &key) {
    std::string s = ask_text + prompts(9);
    for (int e = 0; e < 9; ++e)
        s += std::to_string(key[e]) + (e % 3 == 2 ? " \n" : " ");
    return s;
}

std::string typed(const std::string &text_line, const Key &key) {
    std::string s = text_line;
    for (int v : key)
        s += std::to_string(v) + "\n";
    return s;
}

const std::string title = "\nInverse of matrix is: \n\n";
const std::string transpose = "\n\n\n";
const std::string identity = "1.000000 0.000000 0.000000 \n"
                             "0.000000 1.000000 0.000000 \n"
                             "0.000000 0.000000 1.000000 \n";
const std::string no_inverse =
    "The key has no inverse (Det = 0 modulo 26): the text cannot be decrypted\n";

// The printed result after the echo of the key: the encryption up to the
// "Det" line, then (when the key has an inverse) the inverse, the transpose
// and the decryption.
struct Case {
    const char *name;
    std::string text_line;
    Key key;
    std::string encryption;
    std::string inverse = "";   // empty: no inverse, the program stops after "Det"
    std::string inverse_t = ""; // empty: the inverse is symmetric
    std::string decryption = "";

    std::string out() const {
        if (inverse.empty())
            return encryption;
        return encryption + title + inverse + transpose +
               (inverse_t.empty() ? inverse : inverse_t) + decryption;
    }
    std::string err() const { return inverse.empty() ? no_inverse : ""; }
};

void PrintTo(const Case &c, std::ostream *os) {
    *os << c.name;
}

const Case cases[] = {
    {"identity_act",
     "ACT\n",
     {1, 0, 0, 0, 1, 0, 0, 0, 1},
     "0 \n2 \n19 \n0 A \n2 C \n19 T \nDet = 1\n",
     identity,
     "",
     "0 \n2 \n19 \nA \nC \nT \n"},
    // The stored third lies just below 1/3: three times it, kept in extended
    // precision, truncates to 0.
    {"third_truncates_to_zero",
     "BAA\n",
     {3, 0, 0, 0, 1, 0, 0, 0, 1},
     "3 \n0 \n0 \n3 D \n0 A \n0 A \nDet = 3\n",
     "0.333333 0.000000 0.000000 \n0.000000 1.000000 0.000000 \n0.000000 0.000000 1.000000 \n",
     "",
     "0 \n0 \n0 \nA \nA \nA \n"},
    // Zero cofactors divided by -1 are negative zeros.
    {"swapped_rows_negative_zeros",
     "ACT\n",
     {0, 1, 0, 1, 0, 0, 0, 0, 1},
     "2 \n0 \n19 \n2 C \n0 A \n19 T \nDet = -1\n",
     "-0.000000 1.000000 -0.000000 \n1.000000 -0.000000 -0.000000 \n"
     "-0.000000 -0.000000 1.000000 \n",
     "",
     "0 \n2 \n19 \nA \nC \nT \n"},
    {"determinant_minus_27",
     "ACT\n",
     {3, 0, 0, 0, 3, 0, 0, 0, -3},
     "0 \n6 \n-57 \n0 A \n6 G \n-5 < \nDet = -1\n",
     "9.000000 -0.000000 -0.000000 \n-0.000000 9.000000 -0.000000 \n"
     "-0.000000 -0.000000 -9.000000 \n",
     "",
     "0 \n2 \n19 \nA \nC \nT \n"},
    {"determinant_27",
     "ACT\n",
     {3, 0, 0, 0, 3, 0, 0, 0, 3},
     "0 \n6 \n57 \n0 A \n6 G \n5 F \nDet = 1\n",
     "9.000000 0.000000 0.000000 \n0.000000 9.000000 0.000000 \n0.000000 0.000000 9.000000 \n",
     "",
     "0 \n2 \n19 \nA \nC \nT \n"},
    // Not symmetric: the transpose differs from the inverse.
    {"upper_triangular",
     "CAT\n",
     {1, 1, 1, 0, 1, 1, 0, 0, 1},
     "21 \n19 \n19 \n21 V \n19 T \n19 T \nDet = 1\n",
     "1.000000 0.000000 0.000000 \n-1.000000 1.000000 0.000000 \n"
     "0.000000 -1.000000 1.000000 \n",
     "1.000000 -1.000000 0.000000 \n0.000000 1.000000 -1.000000 \n"
     "0.000000 0.000000 1.000000 \n",
     "2 \n0 \n19 \nC \nA \nT \n"},
    {"lower_case_letters",
     "act\n",
     {1, 0, 0, 0, 1, 0, 0, 0, 1},
     "32 \n34 \n51 \n6 G \n8 I \n25 Z \nDet = 1\n",
     identity,
     "",
     "6 \n8 \n25 \nG \nI \nZ \n"},
    // The newline is the third character (value -55).
    {"two_letters",
     "AC\n",
     {1, 0, 0, 0, 1, 0, 0, 0, 1},
     "0 \n2 \n-55 \n0 A \n2 C \n-3 > \nDet = 1\n",
     identity,
     "",
     "0 \n2 \n-3 \nA \nC \n> \n"},
    // Newline, then the terminator twice (value -65).
    {"empty_text_line",
     "\n",
     {1, 0, 0, 0, 1, 0, 0, 0, 1},
     "-55 \n-65 \n-65 \n-3 > \n-13 4 \n-13 4 \nDet = 1\n",
     identity,
     "",
     "-3 \n-13 \n-13 \n> \n4 \n4 \n"},
    // A key whose determinant is 26, and the zero key: no inverse.
    {"determinant_zero",
     "ACT\n",
     {2, 0, 0, 0, 13, 0, 0, 0, 1},
     "0 \n26 \n19 \n0 A \n0 A \n19 T \nDet = 0\n"},
    {"all_zero_key",
     "ACT\n",
     {0, 0, 0, 0, 0, 0, 0, 0, 0},
     "0 \n0 \n0 \n0 A \n0 A \n0 A \nDet = 0\n"},
    // Products beyond 32 bits wrap: 1000003 * 1000003 is -721379959 here, the
    // determinant -1 (mod 26), and the last decryption sum, 721379959 * 25,
    // wraps to 854629791 when truncated.
    {"overflowing_entries",
     "ZZZ\n",
     {1000003, 0, 0, 0, 1000003, 0, 0, 0, 1},
     "25000075 \n25000075 \n25 \n9 J \n9 J \n25 Z \nDet = -1\n",
     "-1000003.000000 -0.000000 -0.000000 \n-0.000000 -1000003.000000 -0.000000 \n"
     "-0.000000 -0.000000 721379959.000000 \n",
     "",
     "-23 \n-23 \n15 \n* \n* \nP \n"},
};

class Program : public ::testing::TestWithParam<Case> {};

TEST_P(Program, EncryptsAndDecrypts) {
    const Case &c = GetParam();
    auto result = harness::run(HILL_CIPHER_PATH, {}, typed(c.text_line, c.key));
    EXPECT_EQ(result.out, dialogue(c.key) + c.out());
    EXPECT_EQ(result.err, c.err());
    EXPECT_EQ(result.status, 0);
}

INSTANTIATE_TEST_SUITE_P(Table, Program, ::testing::ValuesIn(cases), harness::RowName());

TEST(ProgramFailure, EndOfInputAtText) {
    auto result = harness::run(HILL_CIPHER_PATH, {"ignored", "arguments"}, "");
    EXPECT_EQ(result.out, ask_text);
    EXPECT_EQ(result.err, "Enter plain text!: Success\n");
    EXPECT_EQ(result.status, 0);
}

TEST(ProgramFailure, EndOfInputAtEveryKeyEntry) {
    const Key key = {1, 2, 3, 4, 5, 6, 7, 8, 10};
    for (int entries = 0; entries < 9; ++entries) {
        std::string input = "ACT\n";
        for (int e = 0; e < entries; ++e)
            input += std::to_string(key[e]) + "\n";
        auto result = harness::run(HILL_CIPHER_PATH, {}, input);
        EXPECT_EQ(result.out, ask_text + prompts(entries + 1)) << entries << " entries";
        EXPECT_EQ(result.err, "Enter numbers: Success\n") << entries << " entries";
        EXPECT_EQ(result.status, 0);
    }
}

struct Refusal {
    const char *name;
    std::string input;
    int prompts_shown;
};

void PrintTo(const Refusal &r, std::ostream *os) {
    *os << r.name;
}

const Refusal refusals[] = {
    {"minus_one", "ACT\n1\n-1\n0\n0\n1\n0\n0\n0\n1\n", 2},
    {"not_a_number", "ACT\n1\n0\n0\nten\n", 4},
    {"beyond_32_bits", "ACT\n1\n0\n0\n0\n1\n0\n0\n0\n4294967297\n", 9},
};

class ProgramRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(ProgramRefusal, StopsAtRefusedEntry) {
    auto result = harness::run(HILL_CIPHER_PATH, {}, GetParam().input);
    EXPECT_EQ(result.out, ask_text + prompts(GetParam().prompts_shown));
    EXPECT_EQ(result.err, "Not a valid no: Success\n");
    EXPECT_EQ(result.status, 0);
}

INSTANTIATE_TEST_SUITE_P(Table, ProgramRefusal, ::testing::ValuesIn(refusals), harness::RowName());

} // namespace
