// The string library: length, forward copy (also over itself) and search.
#include "str_lib.h"

#include "search_cases.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

TEST(StrLen, CountsCharactersBeforeTheTerminator) {
    EXPECT_EQ(str_len(""), 0);
    EXPECT_EQ(str_len("a"), 1);
    EXPECT_EQ(str_len("hello world"), 11);
    EXPECT_EQ(str_len("ab\0cd"), 2);
    const std::string long_text(5000, 'x');
    EXPECT_EQ(str_len(long_text.c_str()), 5000);
}

TEST(StrCpy, CopiesTheTerminatorAndNothingAfterIt) {
    char dst[8];
    std::memset(dst, '#', sizeof dst);
    EXPECT_EQ(str_cpy(dst, "abc"), dst);
    EXPECT_EQ(std::memcmp(dst, "abc\0####", sizeof dst), 0);

    EXPECT_EQ(str_cpy(dst, ""), dst);
    EXPECT_EQ(std::memcmp(dst, "\0bc\0####", sizeof dst), 0);
}

TEST(StrCpy, MovesTheTailOfAStringLeftOverItself) {
    // The call rem_sstr makes: the source lies inside the same string, after
    // the destination.  A backward or block copy would smear characters.
    struct Case {
        const char *name, *text;
        int to, from;
        const char *want;
    } cases[] = {
        {"gap_of_one", "abcdef", 1, 2, "acdef"},
        {"gap_of_four", "hello world", 3, 7, "helorld"},
        {"source_longer_than_gap", "xyzzzzzzzz", 0, 2, "zzzzzzzz"},
        {"source_is_terminator", "abc", 1, 3, "a"},
        {"same_place", "abc", 1, 1, "abc"},
    };
    for (const Case &c : cases) {
        char buf[32];
        std::strcpy(buf, c.text);
        str_cpy(buf + c.to, buf + c.from);
        EXPECT_STREQ(buf, c.want) << c.name;
    }
}

TEST(SubStr, FindsTheFirstOccurrenceOrNull) {
    search_cases::expect_first_occurrence(sub_str);
}

} // namespace
