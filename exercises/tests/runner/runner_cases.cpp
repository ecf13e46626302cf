// The cases of the runner's own test (runner_test.cpp): linked with the
// grading engine, this file makes a case runner as the grader makes one
// from a learner's file, with one case for each way a case can end. Their
// names say what each does; runner_test.cpp selects them by index, so the
// order of the table is part of the test.
#include "grade/case.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include <unistd.h>

namespace {

// Processor time this process has used, in seconds (under qemu-i386 the
// emulator's, which is what the runner reads of its child).
double own_cpu_seconds() {
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// Blocks forever without using the processor: reads a pipe whose writing
// end this process keeps open and never writes.
void read_silent_pipe() {
    int ends[2];
    if (pipe(ends) != 0)
        std::abort();
    char c;
    while (read(ends[0], &c, 1) != 0) {
    }
}

// Holds ever more memory, a byte written in every page so that each page
// is resident, until the runner ends it; blocks once it holds 256 MB, so
// that a runner that misses the memory limit ends it by the clock instead
// (a different verdict).
void grow_without_end() {
    constexpr size_t block = 8 << 20, page = 4096;
    for (int held = 0; held < 32; held++) {
        char *p = static_cast<char *>(std::malloc(block));
        if (!p)
            break;
        for (size_t at = 0; at < block; at += page)
            p[at] = 1;
    }
    read_silent_pipe();
}

} // namespace

void grade::exercise_cases(grade::Cases &cases, unsigned) {
    // 0
    cases.add("prints and passes", [](grade::Report &) {
        std::printf("a b\t\n");
        std::printf("%c\xc3\xa9 \"q\" \\ end", 1);
        std::fputs("to the error stream\n", stderr);
    });
    // 1
    cases.add("fails a check",
              [](grade::Report &r) { r.fail("the count is wrong", "count every node once"); });
    // 2
    cases.add("leaves the program before its verdict", [](grade::Report &) {
        std::printf("last words\n");
        std::fflush(stdout);
        std::exit(7);
    });
    // 3
    cases.add("executes an undefined instruction", [](grade::Report &) { __builtin_trap(); });
    // 4
    cases.add("loops forever", [](grade::Report &) {
        volatile unsigned long turns = 0;
        for (;;)
            turns = turns + 1;
    });
    // 5
    cases.add("reads a pipe nobody writes", [](grade::Report &) { read_silent_pipe(); });
    // 6
    cases.add("sleeps", [](grade::Report &) {
        for (;;)
            sleep(3600);
    });
    // 7
    cases.add("takes memory without end", [](grade::Report &) { grow_without_end(); });
    // 8
    cases.add("prints past the file-size limit", [](grade::Report &) {
        for (int i = 0; i < 10000; i++)
            std::putchar('x');
        std::fflush(stdout);
    });
    // 9: prints the processor time it used, which the test compares with
    // what the runner read.
    cases.add("works for 0.3 s of processor time", [](grade::Report &) {
        double start = own_cpu_seconds();
        while (own_cpu_seconds() - start < 0.3) {
        }
        std::printf("%.6f", own_cpu_seconds());
    });
}
