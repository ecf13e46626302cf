// str_tok: the string cut at its first delimiter, nothing else touched.
#include "str_tok.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

TEST(StrTok, CutsAtTheFirstDelimiter) {
    struct Case {
        const char *name, *text, *delim;
        const char *want; // the whole buffer up to its original terminator
    } cases[] = {
        {"newline_and_rest", "file.txt\nmore", "\n", "file.txt\0more"},
        {"first_of_several", "a,b;c", ";,", "a\0b;c"},
        {"delimiter_first", "\nabc", "\n", "\0abc"},
        {"delimiter_last", "abc\n", "\n", "abc\0"},
        {"no_delimiter", "abc", "\n", "abc"},
        {"empty_delim", "a b\n", "", "a b\n"},
        {"empty_string", "", "\n", ""},
        {"blank", "two words", " ", "two\0words"},
        {"high_byte", "a\xe9z", "\xe9", "a\0z"},
    };
    for (const Case &c : cases) {
        const size_t len = std::strlen(c.text);
        char buf[32];
        std::memset(buf, '#', sizeof buf);
        std::memcpy(buf, c.text, len + 1);
        EXPECT_EQ(str_tok(buf, c.delim), buf) << c.name;
        EXPECT_EQ(std::string(buf, len + 1), std::string(c.want, len + 1)) << c.name;
        EXPECT_EQ(buf[len + 1], '#') << c.name;
    }
}

TEST(StrTok, KeepsNoPositionBetweenCalls) {
    char buf[] = "a b c";
    EXPECT_STREQ(str_tok(buf, " "), "a");
    EXPECT_STREQ(str_tok(buf, " "), "a"); // a second call starts at str again
}

} // namespace
