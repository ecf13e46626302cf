// The digit summer: get_sum on its own and the program's dialogue.
#include "get_sum.h"

#include <harness/harness.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

const std::string kPrompt = "Enter the String Number : ";

TEST(GetSum, SumsEachDigitOnItsOwn) {
    struct Case {
        const char *name, *text;
        int sum, found;
    } cases[] = {
        {"letters_between", "a1b2c3", 6, 1},
        {"five_nines", "99999", 45, 1},
        {"sign_skipped", "-12", 3, 1},
        {"zero_counts_as_found", "0", 0, 1},
        {"newline_kept", "12\n", 3, 1},
        {"no_digits", "abc\n", 0, 0},
        {"empty", "", 0, 0},
        {"high_bytes_are_not_digits", "\xb0\xb9", 0, 0},
        {"neighbours_of_digits", "/:", 0, 0},
    };
    for (const Case &c : cases) {
        int found = 0;
        EXPECT_EQ(get_sum(c.text, &found), c.sum) << c.name;
        EXPECT_EQ(found, c.found) << c.name;
    }
}

TEST(GetSum, NeverClearsTheFoundFlag) {
    int found = 1;
    EXPECT_EQ(get_sum("none", &found), 0);
    EXPECT_EQ(found, 1);
}

TEST(DigitsumProgram, PrintsTheSumOrSaysWhy) {
    const std::string long_line = std::string(99, '1') + "9999\n"; // 103 characters
    struct Case {
        const char *name;
        std::string input, out;
    } cases[] = {
        {"letters_between", "a1b2c3\n", "Sum = 6\n"},
        {"five_nines", "99999\n", "Sum = 45\n"},
        {"sign_skipped", "-12\n", "Sum = 3\n"},
        {"zero_alone", "0\n", "Sum = 0\n"},
        {"no_digits", "hello\n", "No number found\n"},
        {"empty_line", "\n", "No number found\n"},
        {"last_line_without_newline", "7", "Sum = 7\n"},
        {"only_first_line", "1\n2\n", "Sum = 1\n"},
        {"end_of_input", "", "Number not entered\n"},
        // Only the first 99 characters are summed; the rest is read and dropped.
        {"line_over_99_characters", long_line, "Sum = 99\n"},
    };
    for (const Case &c : cases) {
        const auto r = harness::run(DIGITSUM_PATH, {}, c.input);
        EXPECT_EQ(r.out, kPrompt + c.out) << c.name;
        EXPECT_EQ(r.err, "") << c.name;
        EXPECT_EQ(r.status, 0) << c.name;
    }
}

TEST(DigitsumTerminal, RestOfALongLineNeverReachesTheShell) {
    // At a terminal the program reads at most 1024 bytes at a time; what it
    // left of a longer line would be read by the shell as a command once the
    // program ends.
    harness::Terminal terminal;
    terminal.type(harness::program_command(DIGITSUM_PATH));
    terminal.enter();
    ASSERT_TRUE(terminal.wait_for(kPrompt)) << terminal.screen();
    // The shell would print SPILLED for the typed SPIL''LED.
    terminal.type(std::string(1100, '1') + "; echo SPIL''LED");
    terminal.enter();
    // Wait for the program to end before typing the next command, so that a
    // slow start (a sanitizer build) cannot put it on the program's input.
    ASSERT_TRUE(terminal.wait_for("\nSum = 99\n")) << terminal.screen();
    terminal.type("echo DO''NE");
    terminal.enter();
    // The typed line shows DO''NE; only the shell's output reads DONE (it
    // may follow the prompt on the same line when the typing was echoed
    // before the prompt appeared).
    ASSERT_TRUE(terminal.wait_for("DONE")) << terminal.screen();
    const std::string screen = terminal.screen();
    EXPECT_NE(screen.find("\nSum = 99\n"), std::string::npos) << screen;
    EXPECT_EQ(screen.find("SPILLED"), std::string::npos) << screen;
}

TEST(DigitsumProgram, AllocationFailureReadsNothing) {
    setenv("FAULT_MALLOC_FAIL", "1", 1);
    const auto r = harness::run(DIGITSUM_FAULTY_PATH, {}, "12\n");
    unsetenv("FAULT_MALLOC_FAIL");
    EXPECT_EQ(r.out, "Not enough memory for the line\n");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
}

} // namespace
