// Running a built program with arguments and input.
#include "harness/harness.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#ifndef COLLECTION_EMULATOR
#define COLLECTION_EMULATOR ""
#endif

namespace harness {

namespace {

// Everything the pipe carries until the program closes it.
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

} // namespace

RunResult run(const std::string &program, const std::vector<std::string> &args,
              const std::string &input, const std::string &cwd) {
    return run_with(RunOptions{}, program, args, input, cwd);
}

RunResult run_with(const RunOptions &options, const std::string &program,
                   const std::vector<std::string> &args, const std::string &input,
                   const std::string &cwd) {
    const std::string dir = temp_dir();
    const std::string in_path = dir + "/in", out_path = dir + "/out", err_path = dir + "/err";
    write_file(in_path, input);

    std::vector<std::string> argv_text;
    if (std::strlen(COLLECTION_EMULATOR) > 0 && !options.host_tool)
        argv_text.emplace_back(COLLECTION_EMULATOR);
    argv_text.push_back(program);
    argv_text.insert(argv_text.end(), args.begin(), args.end());
    std::vector<char *> argv;
    for (auto &a : argv_text)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    int pipe_fds[2] = {-1, -1};
    if (options.one_pipe && pipe(pipe_fds) != 0)
        throw std::runtime_error("run: pipe failed");
    std::fflush(stdout);
    std::fflush(stderr);
    pid_t pid = fork();
    if (pid < 0)
        throw std::runtime_error("run: fork failed");
    if (pid == 0) {
        int in = open(in_path.c_str(), O_RDONLY);
        int out = options.one_pipe ? pipe_fds[1]
                                   : open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        int err = options.one_pipe ? pipe_fds[1]
                                   : open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (in < 0 || out < 0 || err < 0)
            _exit(126);
        dup2(in, 0);
        dup2(out, 1);
        dup2(err, 2);
        if (options.one_pipe) {
            close(pipe_fds[0]);
            close(pipe_fds[1]);
        }
        if (!cwd.empty() && chdir(cwd.c_str()) != 0)
            _exit(126);
        if (options.file_size_limit >= 0) {
            // As `ulimit -f`; the signal a write past the limit raises gets
            // its default action, whatever this test program does with it.
            const rlimit limit = {static_cast<rlim_t>(options.file_size_limit),
                                  static_cast<rlim_t>(options.file_size_limit)};
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
                _exit(126);
            std::signal(SIGXFSZ, SIG_DFL);
        }
        execvp(argv[0], argv.data());
        _exit(127);
    }

    RunResult result;
    if (options.one_pipe) {
        close(pipe_fds[1]);
        result.out = read_all(pipe_fds[0]);
        close(pipe_fds[0]);
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!options.one_pipe) {
        result.out = read_file(out_path);
        result.err = read_file(err_path);
    }
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}

} // namespace harness
