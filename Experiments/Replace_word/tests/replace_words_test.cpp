// replace_words: every occurrence in one piece, never past the 1000-byte buffer.
#include "replace_words.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

constexpr int guard_size = 16;

// The tool's line buffer with guard bytes after it.
struct Line {
    char buf[REPLACE_LINE_SIZE + guard_size];
    explicit Line(const std::string &text) {
        std::memset(buf, '#', sizeof buf);
        std::memcpy(buf, text.c_str(), text.size() + 1);
    }
    bool guards_intact() const {
        return std::string(buf + REPLACE_LINE_SIZE, guard_size) == std::string(guard_size, '#');
    }
};

TEST(ReplaceWords, ReplacesEveryOccurrence) {
    struct Case {
        const char *name, *line, *oldword, *newword, *want;
        int count;
    } cases[] = {
        {"several", "the cat and the cat\n", "cat", "dog", "the dog and the dog\n", 2},
        {"inside_words", "concatenate cat\n", "cat", "dog", "condogenate dog\n", 2},
        {"adjacent", "aaaa", "aa", "b", "bb", 2},
        {"not_searched_again", "aXa", "a", "aa", "aaXaa", 2},
        {"longer", "a-b-c\n", "-", " minus ", "a minus b minus c\n", 2},
        {"shorter", "hello world", "world", "w", "hello w", 1},
        {"deleted", "a cat sat", "cat ", "", "a sat", 1},
        {"whole_line", "word", "word", "other", "other", 1},
        {"absent", "nothing here\n", "cat", "dog", "nothing here\n", 0},
        {"case_differs", "Cat\n", "cat", "dog", "Cat\n", 0},
        {"empty_oldword", "abc\n", "", "x", "abc\n", 0},
        {"empty_line", "", "cat", "dog", "", 0},
    };
    for (const Case &c : cases) {
        Line line(c.line);
        EXPECT_EQ(replace_words(line.buf, c.oldword, c.newword), c.count) << c.name;
        EXPECT_STREQ(line.buf, c.want) << c.name;
    }
}

TEST(ReplaceWords, StopsGrowingAtTheBufferEnd) {
    // 996 characters with three occurrences; each replacement adds two.
    const std::string head(300, 'x'), mid(300, 'y'), tail(389, 'z');
    const std::string text = head + "ab" + mid + "ab" + tail + "ab" + "\n";
    ASSERT_EQ(text.size(), 996u);
    Line line(text);
    EXPECT_EQ(replace_words(line.buf, "ab", "abcd"), 1);
    // 998 after the first; the second would make 1000 characters: it and
    // the third stay as they were, so nothing is lost.
    EXPECT_EQ(std::string(line.buf), head + "abcd" + mid + "ab" + tail + "ab" + "\n");
    EXPECT_TRUE(line.guards_intact());
}

TEST(ReplaceWords, FillsTheBufferExactly) {
    const std::string text = std::string(995, 'x') + "ab\n"; // 998 characters
    Line line(text);
    EXPECT_EQ(replace_words(line.buf, "ab", "abc"), 1);
    EXPECT_EQ(std::strlen(line.buf), 999u);
    EXPECT_EQ(std::string(line.buf), std::string(995, 'x') + "abc\n");
    EXPECT_EQ(line.buf[999], '\0');
    EXPECT_TRUE(line.guards_intact());
}

TEST(ReplaceWords, ShrinksAFullPiece) {
    const std::string text = std::string(997, 'x') + "ab"; // 999 characters
    Line line(text);
    EXPECT_EQ(replace_words(line.buf, "x", ""), 997);
    EXPECT_STREQ(line.buf, "ab");
    EXPECT_TRUE(line.guards_intact());
}

} // namespace
