// Cases of the plain left-to-right search, shared by the tests of str_str and
// of the string library's sub_str, which is the same search.
#pragma once

#include <gtest/gtest.h>

namespace search_cases {

using Search = char *(*)(const char *, const char *);

inline void expect_first_occurrence(Search search) {
    struct Case {
        const char *name, *str, *substr;
        int want; // index, -1 for null
    } cases[] = {
        {"at_start", "hello world", "hel", 0},
        {"in_middle", "hello world", "lo w", 3},
        {"at_end", "xxabc", "abc", 2},
        {"whole", "word", "word", 0},
        {"first_of_two", "abcabc", "bc", 1},
        {"after_false_start", "aab", "ab", 1},
        {"overlapping_candidates", "aaab", "aab", 1},
        {"one_character", "abcb", "b", 1},
        {"differs_in_last", "abc", "abd", -1},
        {"runs_off_the_end", "xab", "abc", -1},
        {"longer_than_str", "ab", "abc", -1},
        {"case_differs", "Word", "word", -1},
        {"empty_substr", "abc", "", -1},
        {"empty_both", "", "", -1},
        {"empty_str", "", "a", -1},
    };
    for (const Case &c : cases) {
        const char *got = search(c.str, c.substr);
        if (c.want < 0)
            EXPECT_EQ(got, nullptr) << c.name;
        else
            EXPECT_EQ(got, c.str + c.want) << c.name;
    }
}

} // namespace search_cases
