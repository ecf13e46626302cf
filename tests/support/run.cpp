// Running a built program: to its end with arguments and input, or kept
// alive while a test looks at it.
#include "harness/harness.h"
#include "shared_io/cpu_ticks.h"
#include "shared_io/read_rest.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#ifndef COLLECTION_EMULATOR
#define COLLECTION_EMULATOR ""
#endif

namespace harness {
namespace {

// Exit code 0..255, or 128 + the number of the signal that ended it.
int exit_status(int status) {
    // SIGKILL, number 9, gives 137. The waitpid calls here do not ask for stopped children, so a
    // status that is not an exit is a death by signal.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

void close_fd(int &fd) {
    if (fd >= 0)
        close(fd);
    fd = -1;
}

// Everything the pipe carries until every writer has closed it.
std::string read_all(int fd) {
    std::string text;
    char buf[4096];
    for (;;) {
        const ssize_t n = read(fd, buf, sizeof buf);
        if (n > 0)
            text.append(buf, static_cast<size_t>(n));
        else if (n == 0 || errno != EINTR)
            return text;
    }
}

// Starts `program` (through the emulator, if any, unless options say it is
// a host tool) with `in`, `out` and `err` as its standard streams, in `cwd`
// (empty: this directory), under the options' file size limit. A child that
// cannot start ends with 126 (streams, directory, limit) or 127 (program).
pid_t start(const std::string &program, const std::vector<std::string> &args, int in, int out,
            int err, const std::string &cwd, const RunOptions &options = {}) {
    std::vector<std::string> argv_text;
    if (emulated() && !options.host_tool)
        argv_text.emplace_back(COLLECTION_EMULATOR);
    argv_text.push_back(program);
    argv_text.insert(argv_text.end(), args.begin(), args.end());
    std::vector<char *> argv;
    // Pointers are taken only once argv_text is complete: adding to it could move the strings and
    // leave earlier pointers dangling.
    for (auto &a : argv_text)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    std::fflush(stdout);
    std::fflush(stderr);
    pid_t pid = fork();
    if (pid < 0)
        throw std::runtime_error("fork failed");
    if (pid == 0) {
        // Callers pass on a failed open as a negative descriptor, and it is reported here. _exit
        // skips the exit handlers inherited from the parent, one of which removes the test's
        // temporary directories.
        if (in < 0 || out < 0 || err < 0)
            _exit(126);
        // The copies dup2 makes do not carry O_CLOEXEC, so they stay open across execvp while the
        // originals close.
        dup2(in, 0);
        dup2(out, 1);
        dup2(err, 2);
        // This comes before execvp, so a program given by a relative path with a slash is looked
        // up from cwd.
        if (!cwd.empty() && chdir(cwd.c_str()) != 0)
            _exit(126);
        if (options.file_size_limit >= 0) {
            // As `ulimit -f`; the signal a write past the limit raises gets
            // its default action, whatever this test program does with it.
            const rlimit limit = {static_cast<rlim_t>(options.file_size_limit),
                                  static_cast<rlim_t>(options.file_size_limit)};
            // Set in the child, the limit leaves the test program alone, and it stays in force
            // across execvp.
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
                _exit(126);
            std::signal(SIGXFSZ, SIG_DFL);
        }
        execvp(argv[0], argv.data());
        _exit(127);
    }
    return pid;
}

} // namespace

bool emulated() {
    return std::strlen(COLLECTION_EMULATOR) > 0;
}

std::string program_command(const std::string &program) {
    return emulated() ? std::string(COLLECTION_EMULATOR) + " " + program : program;
}

RunResult run(const std::string &program, const std::vector<std::string> &args,
              const std::string &input, const std::string &cwd) {
    return run_with(RunOptions{}, program, args, input, cwd);
}

RunResult run_with(const RunOptions &options, const std::string &program,
                   const std::vector<std::string> &args, const std::string &input,
                   const std::string &cwd) {
    // A fresh directory for each run keeps the files of one run from overwriting those of another.
    const std::string dir = temp_dir();
    const std::string in_path = dir + "/in", out_path = dir + "/out", err_path = dir + "/err";
    write_file(in_path, input);

    int in = open(in_path.c_str(), O_RDONLY | O_CLOEXEC);
    int out = -1, err = -1, pipe_out = -1;
    if (options.one_pipe) {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0)
            throw std::runtime_error("run_with: pipe failed");
        pipe_out = fds[0];
        out = err = fds[1]; // both streams into the one pipe
    } else {
        out = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        err = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    }
    const pid_t pid = start(program, args, in, out, err, cwd, options);
    if (err == out)
        err = -1; // one descriptor, closed once
    // The parent's copy of the write end must be closed before read_all: while it is open the pipe
    // has no end of file, and the read would never return.
    close_fd(in);
    close_fd(out);
    close_fd(err);

    RunResult result;
    // The pipe is drained before waiting, because a child that fills it blocks until somebody
    // reads. Files do not block the child that way, so they are read after it has ended and its
    // output is complete.
    if (options.one_pipe) {
        result.out = read_all(pipe_out);
        close_fd(pipe_out);
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!options.one_pipe) {
        result.out = read_file(out_path);
        result.err = read_file(err_path);
    }
    result.status = exit_status(status);
    return result;
}

LiveProcess::LiveProcess(const std::string &program) {
    int in[2], out[2];
    // O_CLOEXEC keeps the parent's ends out of the started program. If it held a copy of in[1],
    // closing in_ would not give it end of input.
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0)
        throw std::runtime_error("LiveProcess: pipe failed");
    int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    pid_ = start(program, {}, in[0], out[1], null, "");
    close_fd(null);
    // The child has its own copies of these ends. Keeping out[1] open here would hide the end of
    // the program's output from read_lines.
    close(in[0]);
    close(out[1]);
    in_ = in[1];
    out_ = out[0];
}

LiveProcess::~LiveProcess() {
    close_fd(in_);
    close_fd(out_);
    // running() also collects a program that has already ended, so the signal goes only to a child
    // not yet reaped; wait() then reaps it.
    if (running()) {
        kill(pid_, SIGKILL);
        wait(milliseconds(10000));
    }
}

bool LiveProcess::running() {
    // Once collected, the status is kept and the pid is not used for waiting again: after reaping,
    // the system may give that number to another process.
    if (status_ >= 0)
        return false;
    int status = 0;
    pid_t done = waitpid(pid_, &status, WNOHANG);
    if (done == pid_)
        status_ = exit_status(status);
    return done == 0;
}

std::string LiveProcess::read_lines(int lines, milliseconds timeout) {
    std::string text;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // Input comes in chunks, so the result can hold more than the lines asked for, or fewer when
    // time runs out or the output ends.
    while (std::count(text.begin(), text.end(), '\n') < lines) {
        // One deadline covers all rounds: with a timeout of 300 ms and a first chunk after 120,
        // the next poll waits at most 180.
        auto left =
            std::chrono::duration_cast<milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd p{out_, POLLIN, 0};
        if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) <= 0)
            break;
        char buf[256];
        ssize_t n = read(out_, buf, sizeof buf);
        if (n <= 0)
            break;
        text.append(buf, static_cast<size_t>(n));
    }
    return text;
}

void LiveProcess::send_and_close(std::string_view text) {
    if (!text.empty() && write(in_, text.data(), text.size()) < 0)
        throw std::runtime_error("LiveProcess: write failed");
    // Closing is what gives the program end of input, also when text is empty. close_fd sets in_
    // to -1, so the destructor does not close it again.
    close_fd(in_);
}

long LiveProcess::cpu_ticks() const {
    return shared_io::cpu_ticks(pid_);
}

int LiveProcess::wait(milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // running() is asked before the clock, so even a zero timeout collects a program that has
    // ended. The result is negative if it is still running.
    while (running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(milliseconds(5));
    return status_;
}

std::string host_output(const std::string &command) {
    std::string text;
    // If popen fails the result is empty. The command's exit status is not passed on.
    if (std::FILE *pipe = popen(command.c_str(), "r")) {
        text = shared_io::read_rest(pipe);
        pclose(pipe);
    }
    return text;
}

} // namespace harness
