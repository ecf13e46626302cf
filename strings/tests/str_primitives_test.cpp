// The in-place string primitives: str_squeeze, snappend, rem_sstr, chr_add_instr.
#include "str_primitives.h"

#include "cases/str_squeeze_cases.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Whole content of a fixed buffer, so that a stray write after the
// terminator shows up as well as a wrong string.
template <size_t N> std::string bytes(const char (&buf)[N]) {
    return std::string(buf, N);
}

TEST(StrSqueeze, ReducesEveryRunToOneCharacter) {
    for (const str_squeeze_case &c : str_squeeze_cases) {
        char buf[32];
        std::strcpy(buf, c.text);
        EXPECT_EQ(str_squeeze(buf), buf) << c.name;
        EXPECT_STREQ(buf, c.want) << c.name;
    }
}

TEST(StrSqueeze, ClearsThePlacesGivenUpAndNothingBeyond) {
    // Moving the tail left once per repeat leaves zeros from the new
    // terminator up to the old one; the bytes after the old one stay.
    for (const str_squeeze_buffer_case &c : str_squeeze_buffer_cases) {
        char buf[str_squeeze_buffer];
        std::memset(buf, '#', sizeof buf);
        std::strcpy(buf, c.text);
        str_squeeze(buf);
        EXPECT_EQ(bytes(buf), std::string(c.want, str_squeeze_buffer)) << c.name;
    }
}

TEST(Snappend, AppendsAtMostNCharacters) {
    struct Case {
        const char *name, *dst, *src;
        int n;
        const char *want;
    } cases[] = {
        {"limit_cuts", "ab", "cdef", 2, "abcd"},
        {"limit_beyond_source", "ab", "cdef", 10, "abcdef"},
        {"limit_equals_source", "ab", "cdef", 4, "abcdef"},
        {"limit_zero", "ab", "cdef", 0, "ab"},
        {"limit_negative", "ab", "cdef", -5, "ab"},
        {"empty_destination", "", "xyz", 2, "xy"},
        {"empty_source", "ab", "", 3, "ab"},
    };
    for (const Case &c : cases) {
        char buf[16];
        std::memset(buf, '#', sizeof buf);
        std::strcpy(buf, c.dst);
        char *end = snappend(buf, c.src, c.n);
        const size_t len = std::strlen(c.want);
        EXPECT_STREQ(buf, c.want) << c.name;
        EXPECT_EQ(end, buf + len) << c.name;
        // Nothing written past the new terminator.
        EXPECT_EQ(std::string(buf + len + 1, sizeof buf - len - 1).find_first_not_of('#'),
                  std::string::npos)
            << c.name;
    }
}

TEST(RemSstr, RemovesTheFirstOccurrence) {
    struct Case {
        const char *name, *text, *part, *want;
        int at; // index of the result, -1 for null
    } cases[] = {
        {"middle", "hello world", "lo w", "helorld", 3},
        {"start", "hello", "he", "llo", 0},
        {"end", "hello", "llo", "he", 2},
        {"whole", "abc", "abc", "", 0},
        {"first_of_two", "abcabc", "bc", "aabc", 1},
        {"after_false_start", "aab", "ab", "a", 1},
        {"absent", "hello", "xyz", "hello", -1},
        {"part_longer", "ab", "abc", "ab", -1},
        {"empty_part", "hello", "", "hello", -1},
        {"empty_string", "", "a", "", -1},
    };
    for (const Case &c : cases) {
        char buf[32];
        std::memset(buf, '#', sizeof buf);
        std::strcpy(buf, c.text);
        char *got = rem_sstr(buf, c.part);
        EXPECT_STREQ(buf, c.want) << c.name;
        if (c.at < 0)
            EXPECT_EQ(got, nullptr) << c.name;
        else
            EXPECT_EQ(got, buf + c.at) << c.name;
    }
}

TEST(RemSstr, LeavesTheBytesAfterTheOldTerminatorAlone) {
    char buf[16];
    std::memset(buf, '#', sizeof buf);
    std::strcpy(buf, "hello world");
    rem_sstr(buf, "lo w");
    char want[16];
    std::memset(want, '#', sizeof want);
    std::memcpy(want, "helorld\0rld", 12);
    EXPECT_EQ(bytes(buf), bytes(want));
}

TEST(ChrAddInstr, PointsAtTheFirstMatchingCharacter) {
    static const char text[] = "abcb";
    struct Case {
        const char *name;
        int c;
        int want; // index, -1 for null
    } cases[] = {
        {"first_of_two", 'b', 1},
        {"first_character", 'a', 0},
        {"last_character", 'c', 2},
        {"terminator", 0, 4},
        {"absent", 'z', -1},
        {"low_eight_bits_count", 0x100 + 'c', 2},
        {"terminator_in_low_bits", 0x100, 4},
    };
    for (const Case &c : cases) {
        char *got = chr_add_instr(text, c.c);
        if (c.want < 0)
            EXPECT_EQ(got, nullptr) << c.name;
        else
            EXPECT_EQ(got, text + c.want) << c.name;
    }
}

TEST(ChrAddInstr, MatchesBytesOfOneHundredTwentyEightAndAbove) {
    static const char text[] = "a\xe9z";
    EXPECT_EQ(chr_add_instr(text, 0xe9), text + 1);
    EXPECT_EQ(chr_add_instr(text, -23), text + 1); // the same low 8 bits
    EXPECT_EQ(chr_add_instr("", 'a'), nullptr);
}

} // namespace
