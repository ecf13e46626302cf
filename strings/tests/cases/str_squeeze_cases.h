// Cases of str_squeeze: a string, what it becomes, and the whole buffer
// afterwards. Valid C and C++: the primitives' tests and the graded exercise
// strings/str_squeeze read the same rows.
#ifndef STRINGS_STR_SQUEEZE_CASES_H
#define STRINGS_STR_SQUEEZE_CASES_H

struct str_squeeze_case {
    const char *name;  // an identifier: the test's name
    const char *title; // what the case is, in words
    const char *text;
    const char *want;
};

static const struct str_squeeze_case str_squeeze_cases[] = {
    {"run_at_start", "a run at the start", "aaab", "ab"},
    {"three_runs", "three runs", "aabbcc", "abc"},
    {"two_blanks", "two blanks become one", "two  words", "two words"},
    {"run_at_end", "a run at the end", "abccc", "abc"},
    {"whole_string_one_run", "the whole string one run", "zzzz", "z"},
    {"runs_of_three_apart", "runs of three apart", "aaabbbcddd", "abcd"},
    {"alternating", "no two equal neighbours", "abab", "abab"},
    {"case_differs", "upper and lower case differ", "aA", "aA"},
    {"single", "one character", "a", "a"},
    {"empty", "the empty string", "", ""},
    {"high_bytes", "bytes above 127", "\xff\xff\xfe", "\xff\xfe"},
};

// The whole 12-byte buffer after str_squeeze of a string written into a
// buffer filled with '#': the places the string gave up, from its new
// terminator to its old one, are zeros (as moving the rest of the string
// left once per repeat leaves them), and the bytes after its old terminator
// are untouched.
enum { str_squeeze_buffer = 12 };

struct str_squeeze_buffer_case {
    const char *name;
    const char *title;
    const char *text;
    char want[str_squeeze_buffer + 1]; // the buffer's 12 bytes (a terminator follows)
};

static const struct str_squeeze_buffer_case str_squeeze_buffer_cases[] = {
    {"run_at_start", "the two places given up become zeros", "aaab", "ab\0\0\0#######"},
    {"runs_apart", "runs apart: two places given up become zeros", "aabccd", "abcd\0\0\0#####"},
    {"nothing_to_squeeze", "nothing to squeeze: nothing written", "abc", "abc\0########"},
    {"empty", "the empty string: nothing written", "", "\0###########"},
};

#endif // STRINGS_STR_SQUEEZE_CASES_H
