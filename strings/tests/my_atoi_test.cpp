#include <my_atoi.h>

#include <gtest/gtest.h>
#include <harness/harness.h>

#include <ostream>
#include <string>

namespace {

struct Case {
    const char *name;
    std::string text;
    int expected;
};

// Test names and failure messages show the case by its name.
void PrintTo(const Case &c, std::ostream *os) {
    *os << c.name;
}

const Case cases[] = {
    // Lines as the line reader stores them.
    {"digits_and_newline", "42\n", 42},
    {"zero", "0\n", 0},
    {"leading_zeros", "007\n", 7},
    {"no_newline_last_line", "42", 42},
    {"piece_of_long_line", std::string(99, '1').substr(0, 9), 111111111},
    {"largest", "2147483647\n", 2147483647},
    {"smallest", "-2147483648\n", -2147483647 - 1},
    {"many_leading_zeros", std::string(90, '0') + "12\n", 12},
    // Signs and blanks.
    {"negative", "-5\n", -5},
    {"plus_sign", "+17\n", 17},
    {"minus_one_is_the_failure_value", "-1\n", -1},
    {"negative_zero", "-0\n", 0},
    {"leading_blanks_and_tab", "  \t12\n", 12},
    {"trailing_blanks", "12  \n", 12},
    {"carriage_return", "12\r\n", 12},
    // Not a number.
    {"empty", "", -1},
    {"empty_line", "\n", -1},
    {"blank_line", "   \n", -1},
    {"letters", "abc\n", -1},
    {"trailing_letter", "12a\n", -1},
    {"leading_letter", "a12\n", -1},
    {"inner_blank", "1 2\n", -1},
    {"lone_sign", "-\n", -1},
    {"double_sign", "--3\n", -1},
    {"blank_after_sign", "- 3\n", -1},
    {"text_after_newline", "3\n4", -1},
    {"decimal_point", "1.5\n", -1},
    {"hex", "0x10\n", -1},
    // Beyond the 32-bit range.
    {"just_above_largest", "2147483648\n", -1},
    {"just_below_smallest", "-2147483649\n", -1},
    {"far_beyond", "99999999999999999999999\n", -1},
    {"wraps_to_small_value", "4294967297\n", -1},
};

class MyAtoiLine : public ::testing::TestWithParam<Case> {};

TEST_P(MyAtoiLine, Converts) {
    EXPECT_EQ(my_atoi(GetParam().text.c_str()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, MyAtoiLine, ::testing::ValuesIn(cases), harness::RowName());

TEST(MyAtoi, NullPointerIsFailure) {
    EXPECT_EQ(my_atoi(nullptr), -1);
}

} // namespace
