// replace_words: every whole-word occurrence in one piece, never past the
// 1000-byte buffer.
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

TEST(ReplaceWords, ReplacesEveryWholeWord) {
    // An occurrence counts where no letter, digit or underscore touches it.
    struct Case {
        const char *name, *line, *oldword, *newword, *want;
        int count;
    } cases[] = {
        {"several", "the cat and the cat\n", "cat", "dog", "the dog and the dog\n", 2},
        {"not_searched_again", "a X a", "a", "a a", "a a X a a", 2},
        // An end of the word that is no word character needs no boundary.
        {"longer", "a-b-c\n", "-", " minus ", "a minus b minus c\n", 2},
        {"shorter", "hello world", "world", "w", "hello w", 1},
        {"deleted", "a cat sat", "cat ", "", "a sat", 1},
        {"whole_line", "word", "word", "other", "other", 1},
        {"absent", "nothing here\n", "cat", "dog", "nothing here\n", 0},
        {"case_differs", "Cat\n", "cat", "dog", "Cat\n", 0},
        {"empty_oldword", "abc\n", "", "x", "abc\n", 0},
        {"empty_line", "", "cat", "dog", "", 0},
        // Boundaries.
        {"start_and_end_of_line", "cat sat on the cat", "cat", "dog", "dog sat on the dog", 2},
        {"before_the_newline", "the cat\n", "cat", "dog", "the dog\n", 1},
        {"punctuation_around", "(cat), cat. \"cat\"-cat!", "cat", "dog", "(dog), dog. \"dog\"-dog!",
         4},
        {"tabs_around", "\tcat\tcat\t", "cat", "dog", "\tdog\tdog\t", 2},
        {"word_inside_another", "concatenate cats scat", "cat", "dog", "concatenate cats scat", 0},
        {"inside_and_alone", "concatenate cat\n", "cat", "dog", "concatenate dog\n", 1},
        {"digits_touching", "cat2 2cat 2 cat 2", "cat", "dog", "cat2 2cat 2 dog 2", 1},
        {"underscore_touching", "cat_x x_cat cat", "cat", "dog", "cat_x x_cat dog", 1},
        {"numbers_as_words", "12 312 123 12", "12", "twelve", "twelve 312 123 twelve", 2},
        {"repeated_without_gap", "catcat cat", "cat", "dog", "catcat dog", 1},
        {"runs_of_one_letter", "aaaa aa a", "aa", "b", "aaaa b a", 1},
        {"bytes_outside_ascii",
         "\xc3\xa9"
         "cat\xc3\xa9",
         "cat", "dog",
         "\xc3\xa9"
         "dog\xc3\xa9",
         1},
        {"case_differs_inside", "Concat cat", "cat", "dog", "Concat dog", 1},
        {"phrase", "the cat sat, the cats sat", "the cat", "a dog", "a dog sat, the cats sat", 1},
        // The first and last of each run of word characters touch the word ...
        {"word_characters_at_their_edges",
         "0cat cat0 9cat cat9 acat cata zcat catz Acat catA Zcat catZ _cat cat_ cat", "cat", "X",
         "0cat cat0 9cat cat9 acat cata zcat catz Acat catA Zcat catZ _cat cat_ X", 1},
        // ... and the bytes just outside those runs do not.
        {"bytes_next_to_the_word_characters", "/cat/ :cat: @cat@ [cat[ `cat` {cat{ ^cat^", "cat",
         "X", "/X/ :X: @X@ [X[ `X` {X{ ^X^", 7},
        // A hit refused for its start does not hide one that overlaps it.
        {"overlaps_a_refused_hit", "yx-x-x", "x-x", "Z", "yx-Z", 1},
    };
    for (const Case &c : cases) {
        Line line(c.line);
        EXPECT_EQ(replace_words(line.buf, c.oldword, c.newword), c.count) << c.name;
        EXPECT_STREQ(line.buf, c.want) << c.name;
    }
}

TEST(ReplaceWords, StopsGrowingAtTheBufferEnd) {
    // 996 characters with three occurrences; each replacement adds two.
    const std::string head(299, 'x'), mid(299, 'y'), tail(386, 'z');
    const std::string text = head + " ab " + mid + " ab " + tail + " ab" + "\n";
    ASSERT_EQ(text.size(), 996u);
    Line line(text);
    EXPECT_EQ(replace_words(line.buf, "ab", "abcd"), 1);
    // 998 after the first; the second would make 1000 characters: it and
    // the third stay as they were, so nothing is lost.
    EXPECT_EQ(std::string(line.buf), head + " abcd " + mid + " ab " + tail + " ab" + "\n");
    EXPECT_TRUE(line.guards_intact());
}

TEST(ReplaceWords, FillsTheBufferExactly) {
    const std::string text = std::string(994, 'x') + " ab\n"; // 998 characters
    Line line(text);
    EXPECT_EQ(replace_words(line.buf, "ab", "abc"), 1);
    EXPECT_EQ(std::strlen(line.buf), 999u);
    EXPECT_EQ(std::string(line.buf), std::string(994, 'x') + " abc\n");
    EXPECT_EQ(line.buf[999], '\0');
    EXPECT_TRUE(line.guards_intact());
}

TEST(ReplaceWords, ShrinksAFullPiece) {
    std::string text;
    for (int i = 0; i < 499; ++i)
        text += "x ";
    text += "x"; // 999 characters, 500 words
    Line line(text);
    EXPECT_EQ(replace_words(line.buf, "x", ""), 500);
    EXPECT_EQ(std::string(line.buf), std::string(499, ' '));
    EXPECT_TRUE(line.guards_intact());
}

} // namespace
