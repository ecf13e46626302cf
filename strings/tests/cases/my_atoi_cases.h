// Cases of my_atoi: a typed line (as the line reader stores it) and its
// value, -1 for everything that is not a number in the 32-bit range. Valid C
// and C++: the parser's tests and the graded exercise strings/my_atoi read
// the same rows.
#ifndef STRINGS_MY_ATOI_CASES_H
#define STRINGS_MY_ATOI_CASES_H

struct my_atoi_case {
    const char *name;  // an identifier: the test's name
    const char *title; // what the case is, in words
    const char *text;  // null: end of input at the array reader
    int expected;
};

#define MY_ATOI_TEN_ZEROS "0000000000"

static const struct my_atoi_case my_atoi_cases[] = {
    // Lines as the line reader stores them.
    {"digits_and_newline", "digits and the line's newline", "42\n", 42},
    {"zero", "zero", "0\n", 0},
    {"leading_zeros", "leading zeros", "007\n", 7},
    {"no_newline_last_line", "no newline (the last line of a file)", "42", 42},
    {"piece_of_long_line", "nine digits without a newline", "111111111", 111111111},
    {"largest", "the largest int", "2147483647\n", 2147483647},
    {"smallest", "the smallest int", "-2147483648\n", -2147483647 - 1},
    {"many_leading_zeros", "ninety leading zeros",
     MY_ATOI_TEN_ZEROS MY_ATOI_TEN_ZEROS MY_ATOI_TEN_ZEROS MY_ATOI_TEN_ZEROS MY_ATOI_TEN_ZEROS
         MY_ATOI_TEN_ZEROS MY_ATOI_TEN_ZEROS MY_ATOI_TEN_ZEROS MY_ATOI_TEN_ZEROS "12\n",
     12},
    // Signs and blanks.
    {"negative", "a negative value", "-5\n", -5},
    {"plus_sign", "a plus sign", "+17\n", 17},
    {"minus_one_is_the_failure_value", "-1 itself, the same as a failure", "-1\n", -1},
    {"negative_zero", "negative zero", "-0\n", 0},
    {"leading_blanks_and_tab", "blanks and a tab first", "  \t12\n", 12},
    {"trailing_blanks", "blanks after the digits", "12  \n", 12},
    {"carriage_return", "a line typed on Windows", "12\r\n", 12},
    // Not a number.
    {"null_pointer_end_of_input", "end of input: never read", 0, -1},
    {"empty", "the empty string", "", -1},
    {"empty_line", "an empty line", "\n", -1},
    {"blank_line", "a blank line", "   \n", -1},
    {"letters", "letters", "abc\n", -1},
    {"trailing_letter", "a letter after the digits", "12a\n", -1},
    {"leading_letter", "a letter before the digits", "a12\n", -1},
    {"inner_blank", "a blank between digits", "1 2\n", -1},
    {"lone_sign", "a sign alone", "-\n", -1},
    {"double_sign", "two signs", "--3\n", -1},
    {"blank_after_sign", "a blank after the sign", "- 3\n", -1},
    {"text_after_newline", "text after the newline", "3\n4", -1},
    {"decimal_point", "a decimal point", "1.5\n", -1},
    {"hex", "hexadecimal", "0x10\n", -1},
    // Beyond the 32-bit range.
    {"just_above_largest", "one above the largest int", "2147483648\n", -1},
    {"just_below_smallest", "one below the smallest int", "-2147483649\n", -1},
    {"far_beyond", "23 nines", "99999999999999999999999\n", -1},
    {"wraps_to_small_value", "2^32 + 1, which wraps to 1 in 32 bits", "4294967297\n", -1},
};

#undef MY_ATOI_TEN_ZEROS

#endif // STRINGS_MY_ATOI_CASES_H
