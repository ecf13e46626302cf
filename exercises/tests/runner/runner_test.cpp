// The case runner's verdicts (exercises/grade/src/runner.cpp), on a runner
// program made as the grader makes one, from the cases of runner_cases.cpp
// instead of a learner's file: how each way of ending is reported, that
// every case is reported in order whatever the one before it did, and that
// the time limit is on the processor time a case uses, not on the clock.
#include "harness/harness.h"
#include "harness/json_value.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using harness::JsonValue;

namespace {

struct Limits {
    long cpu_ms;
    long wall_ms; // 0: the runner's own default
    long memory_mb = 100;
    long fsize = 4096;
};

// The results of running the cases of `only` (indexes of runner_cases.cpp)
// under the limits, one object a case in the order of the file, with the
// sanitizers' options the grader gives a runner.
std::vector<JsonValue> run_cases(const std::vector<int> &only, const Limits &limits) {
    std::string work = harness::temp_dir();
    std::string list;
    for (int index : only)
        list += (list.empty() ? "" : ",") + std::to_string(index);
    std::vector<std::string> args = {"--run",
                                     "--seed",
                                     "1",
                                     "--results",
                                     work + "/results",
                                     "--work",
                                     work,
                                     "--timeout",
                                     std::to_string(limits.cpu_ms),
                                     "--memory",
                                     std::to_string(limits.memory_mb),
                                     "--fsize",
                                     std::to_string(limits.fsize),
                                     "--only",
                                     list};
    if (limits.wall_ms > 0) {
        args.push_back("--wall");
        args.push_back(std::to_string(limits.wall_ms));
    }
    std::string asan = harness::emulated() ? "detect_leaks=0" : "detect_leaks=1";
    asan += ":allocator_may_return_null=1:max_allocation_size_mb=256:handle_abort=1:symbolize=0";
    setenv("ASAN_OPTIONS", asan.c_str(), 1);
    setenv("UBSAN_OPTIONS", "print_stacktrace=1:halt_on_error=1", 1);
    harness::RunResult run = harness::run(RUNNER_PROGRAM, args);
    EXPECT_EQ(run.status, 0) << run.err;

    std::vector<JsonValue> results;
    std::string text = harness::read_file(work + "/results");
    std::printf("%s", text.c_str()); // shown when a test fails
    for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos;
         start = end + 1)
        results.push_back(harness::parse_json(text.substr(start, end - start)));
    return results;
}

// How one case of runner_cases.cpp must end.
struct Ending {
    const char *name;
    int index;
    const char *end;    // exit, signal, timeout or memory
    int exit_status;    // for exit
    const char *signal; // for signal
};

constexpr Ending endings[] = {
    {"prints_and_passes", 0, "exit", 0, ""},
    {"fails_a_check", 1, "exit", 0, ""},
    {"leaves_before_its_verdict", 2, "exit", 7, ""},
    {"undefined_instruction", 3, "signal", 0, "SIGILL"},
    {"endless_loop", 4, "timeout", 0, ""},
    {"takes_memory_without_end", 7, "memory", 0, ""},
    {"prints_past_the_file_size_limit", 8, "signal", 0, "SIGXFSZ"},
};

// Every case in one run (but those that block: see below): each ends as it
// should, in the order of the cases, a crash, a time-out or a memory
// overrun taking nothing from the cases after it. The clock's limit is far
// above what a loaded machine takes from any of them.
TEST(RunnerVerdicts, EveryCaseIsReportedInOrderWhateverTheOneBeforeDid) {
    std::vector<int> only;
    for (const Ending &e : endings)
        only.push_back(e.index);
    std::vector<JsonValue> results = run_cases(only, {1500, 60000});
    ASSERT_EQ(results.size(), std::size(endings));
    for (size_t i = 0; i < results.size(); i++) {
        const Ending &e = endings[i];
        const JsonValue &got = results[i];
        SCOPED_TRACE(e.name);
        EXPECT_EQ(got["index"].integer, e.index);
        EXPECT_EQ(got["end"].text, e.end);
        if (std::string(e.end) == "exit") {
            EXPECT_EQ(got["exit_status"].integer, e.exit_status);
        } else if (std::string(e.end) == "signal") {
            EXPECT_EQ(got["signal"].text, e.signal);
        }
    }
    EXPECT_EQ(results[0]["name"].text, "prints and passes");
    EXPECT_EQ(results.back()["name"].text, "prints past the file-size limit");
}

// What a case printed comes back byte for byte, both streams apart; the
// verdict is the case's own, and none at all when the case left the
// program before it was written.
TEST(RunnerVerdicts, OutputAndVerdictComeBackExactly) {
    std::vector<JsonValue> results = run_cases({0, 1, 2}, {2000, 0});
    ASSERT_EQ(results.size(), 3u);

    EXPECT_EQ(results[0]["stdout"].text, "a b\t\n\x01\xc3\xa9 \"q\" \\ end");
    EXPECT_EQ(results[0]["stderr"].text, "to the error stream\n");
    EXPECT_EQ(results[0]["verdict"]["failed"].integer, 0);

    const JsonValue &failed = results[1]["verdict"];
    EXPECT_EQ(failed["failed"].integer, 1);
    EXPECT_EQ(failed["message"].text, "the count is wrong");
    EXPECT_EQ(failed["hint"].text, "count every node once");
    EXPECT_EQ(results[1]["stdout"].text, "");

    EXPECT_TRUE(results[2]["verdict"].is_null());
    EXPECT_EQ(results[2]["stdout"].text, "last words\n");
}

// An endless loop is ended by the processor time it uses: long before the
// clock's backstop, with the limit's worth of processor time used. Under
// qemu-i386 the time read is the emulator's, so this shows it is read.
TEST(RunnerTime, AnEndlessLoopEndsAfterTheLimitOfProcessorTime) {
    std::vector<JsonValue> results = run_cases({4}, {300, 600000});
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0]["end"].text, "timeout");
    EXPECT_GE(results[0]["cpu_seconds"].fraction, 0.3);
    EXPECT_LT(results[0]["seconds"].fraction, 600);
}

// A child that blocks uses no processor time: the clock's backstop ends
// it, as a time-out too, and the case after it still runs.
TEST(RunnerTime, ABlockedCaseEndsAtTheClocksBackstop) {
    std::vector<JsonValue> results = run_cases({5, 6, 8}, {1000, 1500});
    ASSERT_EQ(results.size(), 3u);
    for (size_t i = 0; i < 2; i++) {
        const JsonValue &got = results[i];
        SCOPED_TRACE(got["name"].text);
        EXPECT_EQ(got["end"].text, "timeout");
        EXPECT_GE(got["seconds"].fraction, 1.5);
        EXPECT_LT(got["cpu_seconds"].fraction, 1.0);
    }
    EXPECT_EQ(results[2]["index"].integer, 8);
    EXPECT_EQ(results[2]["signal"].text, "SIGXFSZ");
}

// Busy loops, as many as four for each processor, that end by themselves
// after two minutes at the latest and are killed with the object.
class CompetingLoops {
  public:
    CompetingLoops() {
        long n = 4 * sysconf(_SC_NPROCESSORS_ONLN);
        for (long i = 0; i < n; i++) {
            pid_t pid = fork();
            if (pid == 0) {
                alarm(120);
                volatile unsigned long turns = 0;
                for (;;)
                    turns = turns + 1;
            }
            if (pid > 0)
                pids_.push_back(pid);
        }
    }
    ~CompetingLoops() {
        for (pid_t pid : pids_)
            kill(pid, SIGKILL);
        for (pid_t pid : pids_)
            waitpid(pid, nullptr, 0);
    }
    CompetingLoops(const CompetingLoops &) = delete;
    CompetingLoops &operator=(const CompetingLoops &) = delete;

  private:
    std::vector<pid_t> pids_;
};

// A case that needs 0.3 s of processor time, while the competing loops
// keep every processor busy, takes longer than its limit on the clock and
// still passes: it is judged by the processor time it used, which is at
// least what it measured itself.
TEST(RunnerTime, ACaseSlowedByCompetingProcessesStillPasses) {
    std::vector<JsonValue> results;
    {
        CompetingLoops loops;
        results = run_cases({9}, {600, 120000});
    }
    ASSERT_EQ(results.size(), 1u);
    const JsonValue &got = results[0];
    EXPECT_EQ(got["end"].text, "exit");
    EXPECT_EQ(got["verdict"]["failed"].integer, 0);
    double measured = std::stod(got["stdout"].text);
    EXPECT_GE(measured, 0.3);
    EXPECT_GE(got["cpu_seconds"].fraction, measured);
    EXPECT_LT(got["cpu_seconds"].fraction, 0.6);
    // The competition was real: on the clock the case took longer than its
    // limit.
    EXPECT_GT(got["seconds"].fraction, 0.6);
}

} // namespace
