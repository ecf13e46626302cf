// read_typed_line: one typed line is one answer, whatever its length.
#include <typed_line.h>

#include <harness/harness.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

constexpr int line_size = 100;

TEST(ReadTypedLine, ReadsOneWholeLineAndLeavesTheNextOneIntact) {
    const std::string c98(98, 'c'), c99(99, 'c'), c100(100, 'c');
    struct Case {
        const char *name;
        std::string input;
        TypedLine result;
        std::string text; // as fgets stores it, bytes up to the terminator
    } cases[] = {
        {"short", "ab\nnext\n", typed_line_ok, "ab\n"},
        {"empty", "\nnext\n", typed_line_ok, "\n"},
        {"fits_with_newline", c98 + "\nnext\n", typed_line_ok, c98 + "\n"},
        {"exactly_99", c99 + "\nnext\n", typed_line_ok, c99},
        {"exactly_99_at_end_of_input", c99, typed_line_ok, c99},
        {"one_too_many", c100 + "\nnext\n", typed_line_too_long, c99},
        {"far_too_long", c99 + std::string(5000, 'x') + "\nnext\n", typed_line_too_long, c99},
        {"too_long_at_end_of_input", c100, typed_line_too_long, c99},
        {"last_line_without_newline", "ab", typed_line_ok, "ab"},
        {"end_of_input", "", typed_line_end_of_input, ""},
    };
    for (const Case &c : cases) {
        harness::StdinFeed feed(c.input);
        char text[line_size];
        std::memset(text, 0, sizeof text);
        EXPECT_EQ(read_typed_line(text, line_size, stdin), c.result) << c.name;
        if (c.result != typed_line_end_of_input) {
            EXPECT_EQ(std::string(text), c.text) << c.name;
        }
        const std::string rest = feed.leftover();
        if (c.input.find("next") != std::string::npos)
            EXPECT_EQ(rest, "next\n") << c.name;
        else
            EXPECT_EQ(rest, "") << c.name;
    }
}

TEST(ReadTypedLine, NulByteInsideAShortLineIsNotTakenForAFullBuffer) {
    // A full buffer is told by the terminator in its last byte, not by the
    // length, which a NUL byte would shorten.
    harness::StdinFeed feed(std::string("a\0b\nnext\n", 9));
    char text[line_size];
    EXPECT_EQ(read_typed_line(text, line_size, stdin), typed_line_ok);
    EXPECT_EQ(std::string(text, 4), std::string("a\0b\n", 4));
    EXPECT_EQ(feed.leftover(), "next\n");
}

TEST(ReadTypedLine, ReportsALongLineAfterWhatWasPrinted) {
    const auto output = harness::capture([] {
        std::printf("Prompt : ");
        report_long_line(line_size);
    });
    EXPECT_EQ(output.out, "Prompt : ");
    EXPECT_EQ(output.err, "Refusing an answer longer than 99 characters\n");
}

} // namespace
