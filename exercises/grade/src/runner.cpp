// The case runner: the program the grader links from the learner's file, an
// exercise's cases and this engine. It lists the cases, or runs each in a
// child process of its own under a time limit, a memory limit and a
// file-size limit, and writes one line of JSON per case to the results
// file, in the order of the cases; the grader (grade.py) reads that file
// and says what failed.
//
//   runner --list --seed S
//   runner --run --seed S --results FILE --work DIR [--timeout MS] [--wall MS]
//          [--memory MB] [--fsize BYTES] [--only I,J,...]
//
// The time limit (--timeout) is on the processor time the child uses, not
// on the clock: on a loaded machine a case waits for a processor as long as
// the others keep it busy, and its clock time says more about the load than
// about the case. An endless loop uses processor time and is ended after
// the limit's worth of it. A child that blocks (sleeps, reads a pipe nobody
// writes) uses none; the clock ends it after --wall, by default ten times
// the limit, as a time-out too. Under qemu-i386 the child is the emulator
// itself, forked with the runner: the processor time read is the
// emulator's, translation included.
//
// The memory limit is not RLIMIT_AS: AddressSanitizer reserves terabytes
// of address space for its shadow memory when the process starts, so an
// address-space limit stops every run. The parent instead reads the
// child's resident set (/proc/PID/statm) while it waits and ends a child
// that grows past the limit.
#include "grade/case.h"
#include "grade/text.h"
#include "shared_io/cpu_ticks.h"
#include "shared_io/read_rest.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// The sanitizers' count of heap bytes in use (every runner is linked with
// AddressSanitizer; gcc ships no header declaring it).
extern "C" size_t __sanitizer_get_current_allocated_bytes(void);

namespace {

struct Options {
    bool list = false, run = false;
    unsigned seed = 0;
    std::string results, work;
    long timeout_ms = 2000; // processor time
    long wall_ms = 0;       // clock time; 0: ten times timeout_ms
    long memory_mb = 512;
    long fsize = 1 << 20;
    std::string only; // the indexes to run, "," before and after each; empty: all
};

[[noreturn]] void usage() {
    std::fprintf(stderr, "usage: runner --list --seed S\n"
                         "       runner --run --seed S --results FILE --work DIR [--timeout MS]"
                         " [--wall MS] [--memory MB] [--fsize BYTES] [--only I,J,...]\n");
    std::exit(2);
}

Options parse(int argc, char **argv) {
    Options o;
    for (int i = 1; i < argc; i++) {
        std::string a = argv[i];
        auto next = [&]() -> const char * {
            if (i + 1 >= argc)
                usage();
            return argv[++i];
        };
        if (a == "--list")
            o.list = true;
        else if (a == "--run")
            o.run = true;
        else if (a == "--seed")
            o.seed = static_cast<unsigned>(std::strtoul(next(), nullptr, 10));
        else if (a == "--results")
            o.results = next();
        else if (a == "--work")
            o.work = next();
        else if (a == "--timeout")
            o.timeout_ms = std::strtol(next(), nullptr, 10);
        else if (a == "--wall")
            o.wall_ms = std::strtol(next(), nullptr, 10);
        else if (a == "--memory")
            o.memory_mb = std::strtol(next(), nullptr, 10);
        else if (a == "--fsize")
            o.fsize = std::strtol(next(), nullptr, 10);
        else if (a == "--only")
            o.only = "," + std::string(next()) + ",";
        else
            usage();
    }
    if (o.list == o.run || (o.run && (o.results.empty() || o.work.empty())))
        usage();
    if (o.wall_ms <= 0)
        o.wall_ms = 10 * o.timeout_ms;
    return o;
}

double now() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

std::string read_file(const std::string &path, size_t limit) {
    std::FILE *f = std::fopen(path.c_str(), "rb");
    if (!f)
        return "";
    std::string text = shared_io::read_rest(f, limit);
    std::fclose(f);
    return text;
}

// Resident set of a process in MB, or 0 when it cannot be read.
long resident_mb(pid_t pid) {
    std::string statm = read_file("/proc/" + std::to_string(pid) + "/statm", 256);
    long size = 0, resident = 0;
    if (std::sscanf(statm.c_str(), "%ld %ld", &size, &resident) != 2)
        return 0;
    return resident * (sysconf(_SC_PAGESIZE) / 1024) / 1024;
}

// Processor time (user and system) a process has used so far, in
// milliseconds, or 0 when it cannot be read.
long cpu_ms(pid_t pid) {
    return shared_io::cpu_ticks(pid) * 1000 / sysconf(_SC_CLK_TCK);
}

double seconds_of(const timeval &t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
}

std::string signal_name(int sig) {
    const char *abbrev = sigabbrev_np(sig);
    return abbrev ? std::string("SIG") + abbrev : "signal " + std::to_string(sig);
}

// In the child: the limits, standard streams to files of the work
// directory, the case, its verdict; exit() so that the leak check runs.
[[noreturn]] void run_child(const Options &o, const grade::Case &c, int index) {
    rlimit fsize{static_cast<rlim_t>(o.fsize), static_cast<rlim_t>(o.fsize)};
    setrlimit(RLIMIT_FSIZE, &fsize);
    // A backstop for the parent's watch: processor seconds a little past
    // the limit (SIGXCPU, which the parent reports as a time-out).
    rlim_t cpu = static_cast<rlim_t>(o.timeout_ms / 1000 + 2);
    rlimit cpu_limit{cpu, cpu + 1};
    setrlimit(RLIMIT_CPU, &cpu_limit);
    std::string prefix = o.work + "/case" + std::to_string(index);
    int devnull = open("/dev/null", O_RDONLY);
    int out = open((prefix + ".out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int err = open((prefix + ".err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (devnull < 0 || out < 0 || err < 0)
        _exit(3);
    dup2(devnull, 0);
    dup2(out, 1);
    dup2(err, 2);
    close(devnull);
    close(out);
    close(err);

    // The heap in use before the case: when the case gives back all it
    // took, the leak check at exit (a stop of the whole process and a scan
    // of its memory, the slowest step of a case) is left out.
    size_t heap_before = __sanitizer_get_current_allocated_bytes();
    {
        grade::Report report;
        c.body(report);
        std::string verdict = "{\"failed\":" + std::string(report.failed() ? "true" : "false") +
                              ",\"message\":" + grade::json_string(report.message()) +
                              ",\"details\":" + grade::json_string(report.details()) +
                              ",\"hint\":" + grade::json_string(report.hint()) + "}\n";
        std::FILE *f = std::fopen((prefix + ".verdict").c_str(), "w");
        if (!f)
            _exit(3);
        std::fputs(verdict.c_str(), f);
        std::fclose(f);
    }
    std::fflush(nullptr);
    if (__sanitizer_get_current_allocated_bytes() == heap_before)
        _exit(0);
    std::exit(0);
}

// How a child ended, as the results line says it.
std::string run_case(const Options &o, const grade::Case &c, int index) {
    std::fflush(stdout);
    std::fflush(stderr);
    pid_t pid = fork();
    if (pid < 0) {
        std::perror("grade runner: fork");
        std::exit(3);
    }
    if (pid == 0)
        run_child(o, c, index);

    double start = now();
    long pause_us = 50;
    int status = 0;
    rusage usage{};
    std::string end;
    for (;;) {
        pid_t done = wait4(pid, &status, WNOHANG, &usage);
        if (done == pid)
            break;
        if (done < 0 && errno != EINTR) {
            std::perror("grade runner: wait4");
            std::exit(3);
        }
        if (cpu_ms(pid) > o.timeout_ms || (now() - start) * 1000 > static_cast<double>(o.wall_ms)) {
            end = "timeout";
        } else if (resident_mb(pid) > o.memory_mb) {
            end = "memory";
        }
        if (!end.empty()) {
            kill(pid, SIGKILL);
            while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
            }
            break;
        }
        usleep(static_cast<useconds_t>(pause_us));
        if (pause_us < 5000)
            pause_us *= 2;
    }

    std::string prefix = o.work + "/case" + std::to_string(index);
    std::string line = "{\"index\":" + std::to_string(index) +
                       ",\"name\":" + grade::json_string(c.name) +
                       ",\"random\":" + (c.random ? "true" : "false") +
                       ",\"stub_may_pass\":" + (c.stub_may_pass ? "true" : "false");
    if (end.empty() && WIFSIGNALED(status) && WTERMSIG(status) == SIGXCPU)
        end = "timeout"; // the backstop met before the parent's watch
    if (end.empty()) {
        if (WIFSIGNALED(status)) {
            end = "signal";
            line += ",\"signal\":" + grade::json_string(signal_name(WTERMSIG(status)));
        } else {
            end = "exit";
            line += ",\"exit_status\":" + std::to_string(WEXITSTATUS(status));
        }
    }
    line += ",\"end\":" + grade::json_string(end);
    line += ",\"seconds\":" + std::to_string(now() - start);
    line += ",\"cpu_seconds\":" +
            std::to_string(seconds_of(usage.ru_utime) + seconds_of(usage.ru_stime));
    std::string verdict = read_file(prefix + ".verdict", 1 << 20);
    while (!verdict.empty() && verdict.back() == '\n')
        verdict.pop_back();
    line += ",\"verdict\":" + (verdict.empty() ? std::string("null") : verdict);
    line += ",\"stderr\":" + grade::json_string(read_file(prefix + ".err", 64 << 10));
    line += ",\"stdout\":" + grade::json_string(read_file(prefix + ".out", 64 << 10));
    return line + "}\n";
}

} // namespace

int main(int argc, char **argv) {
    Options o = parse(argc, argv);
    grade::Cases cases;
    grade::exercise_cases(cases, o.seed);
    const auto &all = cases.all();
    if (o.list) {
        for (const grade::Case &c : all)
            std::printf("%s\n", c.name.c_str());
        return 0;
    }
    // The standard streams' buffers, given before any case: left to the C
    // library, a case's first printf or scanf would take them from the heap,
    // and the heap would seem to grow in every case that prints or reads.
    static char out_buffer[BUFSIZ], in_buffer[BUFSIZ];
    std::setvbuf(stdout, out_buffer, _IOFBF, sizeof out_buffer);
    std::setvbuf(stdin, in_buffer, _IOFBF, sizeof in_buffer);
    std::FILE *results = std::fopen(o.results.c_str(), "w");
    if (!results) {
        std::perror(o.results.c_str());
        return 3;
    }
    for (int i = 0; i < static_cast<int>(all.size()); i++) {
        if (!o.only.empty() && o.only.find("," + std::to_string(i) + ",") == std::string::npos)
            continue;
        std::string line = run_case(o, all[static_cast<size_t>(i)], i);
        std::fputs(line.c_str(), results);
        std::fflush(results);
    }
    std::fclose(results);
    return 0;
}
