// str_str: plain left-to-right search.
#include "str_str.h"

#include <gtest/gtest.h>

namespace {

TEST(StrStr, FindsTheFirstOccurrenceOrNull) {
    struct Case {
        const char *name, *str, *substr;
        int want; // index, -1 for null
    } cases[] = {
        {"after_false_start", "aab", "ab", 1},
        {"at_start", "abc", "ab", 0},
        {"at_end", "xxabc", "abc", 2},
        {"first_of_two", "abcabc", "bc", 1},
        {"overlapping_candidates", "aaab", "aab", 1},
        {"whole", "word", "word", 0},
        {"differs_in_last", "abc", "abd", -1},
        {"runs_off_the_end", "xab", "abc", -1},
        {"case_differs", "Word", "word", -1},
        {"empty_substr", "abc", "", -1},
        {"empty_both", "", "", -1},
        {"empty_str", "", "a", -1},
    };
    for (const Case &c : cases) {
        const char *got = str_str(c.str, c.substr);
        if (c.want < 0)
            EXPECT_EQ(got, nullptr) << c.name;
        else
            EXPECT_EQ(got, c.str + c.want) << c.name;
    }
}

} // namespace
