// The harness's own behaviour: what every other suite relies on.
#include "harness/harness.h"

#include <climits>
#include <csignal>
#include <cstdlib>
#include <elf.h>
#include <gtest/gtest.h>
#include <unistd.h>

using harness::AllocFailure;
using harness::capture;
using harness::StdinFeed;

TEST(Capture, KeepsStdioAndDescriptorOutputApartAndExact) {
    auto output = capture([] {
        std::printf("a\tb");
        std::fputs("e1", stderr);
        std::putchar('c');
        // The newline below goes straight to the descriptor, so "a\tbc" has to leave stdio's
        // buffer first to come out ahead of it.
        std::fflush(stdout);
        (void)!write(STDOUT_FILENO, "\n", 1);
        (void)!write(STDERR_FILENO, "e2", 2);
    });
    EXPECT_EQ(output.out, "a\tbc\n");
    EXPECT_EQ(output.err, "e1e2");
}

TEST(Capture, OneStreamKeepsTheOrderInWhichTheTextReachedIt) {
    auto text = harness::capture_one_stream([] {
        std::fputs("e1 ", stderr);
        std::printf("held ");              // stays in stdout's buffer
        (void)!write(STDERR_FILENO, "e2 ", 3);
        // Only now does "held " reach the shared file, which puts it after "e2 " although it was
        // printed earlier.
        std::fflush(stdout);
        std::fputs("e3", stderr);
    });
    EXPECT_EQ(text, "e1 e2 held e3");
}

TEST(Capture, ReturnsTheResultWithTheOutput) {
    auto captured = harness::capture_result([] { return std::printf("%d ", 42); });
    // printf returns the number of characters written, and "42 " has three.
    EXPECT_EQ(captured.value, 3);
    EXPECT_EQ(captured.output.out, "42 ");
}

TEST(StdinFeed, ReadsTheTextThenEndOfInputAndKeepsLeftovers) {
    StdinFeed feed("12 x\nrest");
    int value = 0;
    ASSERT_EQ(std::scanf("%d", &value), 1);
    EXPECT_EQ(value, 12);
    EXPECT_EQ(std::scanf("%d", &value), 0); // the blank is skipped, "x" stays unread
    EXPECT_EQ(feed.leftover(), "x\nrest");
    // leftover() has consumed the rest, so nothing remains to be read.
    EXPECT_EQ(std::getchar(), EOF);
}

TEST(StdinFeed, EmptyInputIsEndOfInputAtOnce) {
    StdinFeed feed("");
    // A value scanf would not produce from empty input: finding it unchanged shows that nothing
    // was stored.
    int value = 7;
    EXPECT_EQ(std::scanf("%d", &value), EOF);
    EXPECT_EQ(value, 7);
}

TEST(AllocFailure, RefusesAfterTheGivenNumberOfSuccesses) {
    void *first = nullptr, *second = nullptr, *third = nullptr;
    int failed = 0;
    {
        // One allocation succeeds, the next one is refused, and later ones succeed again.
        AllocFailure failure(1, 1);
        first = std::malloc(8);
        second = std::malloc(8);
        third = std::malloc(8);
        failed = failure.failed();
    }
    // The checks wait until the scope has ended, so that allocations made by the test framework do
    // not count against the limits. The second pointer is null and needs no free.
    EXPECT_NE(first, nullptr);
    EXPECT_EQ(second, nullptr);
    EXPECT_NE(third, nullptr);
    EXPECT_EQ(failed, 1);
    std::free(first);
    std::free(third);
}

TEST(AllocFailure, EndsWithItsScope) {
    { AllocFailure failure; }
    void *p = std::malloc(16);
    EXPECT_NE(p, nullptr);
    std::free(p);
}

TEST(Run, PassesArgumentsInputAndStatus) {
    auto result = harness::run(ECHO_PROGRAM, {"3", "a b", ""}, "line\n");
    // The echo program prints its arguments from the second on. The brackets show that a blank
    // inside an argument and an empty argument both arrive intact, with no shell splitting them.
    EXPECT_EQ(result.out, "[a b][]line\n");
    EXPECT_EQ(result.err, "err");
    EXPECT_EQ(result.status, 3);
}

TEST(Run, ReportsMinusOneAs255AndRunsInTheGivenDirectory) {
    const std::string dir = harness::temp_dir();
    auto result = harness::run(ECHO_PROGRAM, {"-1"}, "", dir);
    // Only the low eight bits of an exit status reach the parent, so -1 becomes 255. A directory
    // that could not be entered would give 126 instead.
    EXPECT_EQ(result.status, 255);
}

TEST(Run, OnePipeKeepsTheOrderInWhichBothStreamsArrived) {
    // The echo program's standard output is buffered and reaches the pipe
    // only at exit, after the unbuffered "err".
    auto result = harness::run_with({.one_pipe = true}, ECHO_PROGRAM, {"0", "a"}, "line\n");
    EXPECT_EQ(result.out, "err[a]line\n");
    // Both streams went into the pipe, so all the text is in out.
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.status, 0);
}

TEST(Run, FileSizeLimitStopsAWriteWithItsSignal) {
    // The echo program writes 9 bytes to its standard output, a file.
    auto limited = harness::run_with({.file_size_limit = 4}, ECHO_PROGRAM, {"0"}, "123456789");
    // The limit holds for each file by itself: "err" with its three bytes fits under 4, and only
    // the nine bytes on standard output go past it.
    EXPECT_EQ(limited.status, 128 + SIGXFSZ);
    auto roomy = harness::run_with({.file_size_limit = 4096}, ECHO_PROGRAM, {"0"}, "123456789");
    EXPECT_EQ(roomy.out, "123456789");
    EXPECT_EQ(roomy.status, 0);
}

TEST(ReadElf, DescribesTheEchoProgram) {
    auto facts = harness::read_elf(ECHO_PROGRAM);
    ASSERT_TRUE(facts.valid) << facts.error;
    // The expected class and machine come from the test's own pointer size, 32 or 64 bits, so both
    // programs must be built for the same target.
    EXPECT_EQ(facts.elf_class, int(sizeof(void *) * CHAR_BIT));
    EXPECT_EQ(facts.machine, sizeof(void *) == 4 ? unsigned(EM_386) : unsigned(EM_X86_64));
    // A position-independent executable would have type ET_DYN, so this holds only when the echo
    // program is linked at a fixed address.
    EXPECT_EQ(facts.type, unsigned(ET_EXEC));
    EXPECT_TRUE(facts.has_interp);
    EXPECT_TRUE(facts.has_symtab);
    bool main_defined = false, puts_undefined = false;
    for (const auto &sym : facts.symtab) {
        main_defined |= sym.name == "main" && sym.defined && sym.global;
        // rfind with position 0 can match only at the start of the name, which makes it a prefix
        // test.
        puts_undefined |= sym.name.rfind("putc", 0) == 0 && !sym.defined; // putchar or putc
    }
    EXPECT_TRUE(main_defined);
    EXPECT_TRUE(puts_undefined);
    EXPECT_FALSE(facts.needed.empty());
}

TEST(ReadElf, RefusesWhatIsNotElf) {
    const std::string path = harness::temp_dir() + "/text";
    harness::write_file(path, "hello");
    EXPECT_FALSE(harness::read_elf(path).valid);
    // A missing file must also come back as not valid; an exception would fail the test.
    EXPECT_FALSE(harness::read_elf(path + ".missing").valid);
}
