// Reading command lines: comments, quoted characters and long lines.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "kit.h"

namespace {

TEST(ReadLine, CommentsEndAtAHashOutsideQuotes) {
    struct Row {
        const char *typed, *read;
    };
    const Row rows[] = {
        {"insert_end # add one\n", "insert_end "},
        {"# only a comment\n", ""},
        {"first_node '#'\n", "first_node '#'"},
        {"first_node '#' # the hash character\n", "first_node '#' "},
        {"insert_after_num 1 'a'# no blank before it\n", "insert_after_num 1 'a'"},
        {"set 1 2 3", "set 1 2 3"},
    };
    for (const Row &row : rows) {
        // The stream is opened for reading only, so the text behind the const_cast is not written.
        // The length leaves out the terminating null, which would otherwise be read as input.
        FILE *in = fmemopen(const_cast<char *>(row.typed), std::strlen(row.typed), "r");
        char line[KIT_LINE_MAX];
        EXPECT_EQ(kit_read_line(in, line), 1) << row.typed;
        EXPECT_STREQ(line, row.read) << row.typed;
        // Each row is exactly one line, so a second read must report the end. The last row has no
        // line break and must still count as a line.
        EXPECT_EQ(kit_read_line(in, line), 0) << row.typed;
        std::fclose(in);
    }
}

// '#' reaches the command as the character it names.
TEST(ReadLine, QuotedHashIsACharacterArgument) {
    char line[KIT_LINE_MAX];
    char typed[] = "first_node '#'\n";
    FILE *in = fmemopen(typed, sizeof typed - 1, "r");
    ASSERT_EQ(kit_read_line(in, line), 1);
    std::fclose(in);
    char *words[KIT_MAX_WORDS];
    ASSERT_EQ(kit_split_words(line, words, KIT_MAX_WORDS), 2);
    long long value = 0;
    // The quotes are still part of the word here; parsing turns '#' into its character code, 35.
    ASSERT_EQ(kit_parse_integer(words[1], &value), 1);
    EXPECT_EQ(value, '#');
}

} // namespace
