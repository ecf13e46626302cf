// A demo program kept running while a test looks at it from outside: its
// standard input and output on pipes, its identifier known, its end awaited
// with a deadline.  harness::run() covers programs that simply run to the end.
#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace linking_demos {

using std::chrono::milliseconds;

class LiveProcess {
  public:
    // Starts `program` (through the tree's emulator, if it has one); standard
    // error is discarded.
    explicit LiveProcess(const std::string &program);
    // Kills and reaps the process if it is still running.
    ~LiveProcess();
    LiveProcess(const LiveProcess &) = delete;
    LiveProcess &operator=(const LiveProcess &) = delete;

    pid_t pid() const { return pid_; }
    bool running();
    // Standard output read until it holds `lines` line ends, the output ends
    // or the time is up.
    std::string read_lines(int lines, milliseconds timeout);
    // Writes text to standard input, then closes it.
    void send_and_close(std::string_view text);
    // Clock ticks of processor time used so far (user and system).
    long cpu_ticks() const;
    // Exit status (0..255, or 128 + signal), or -1 if it is still running
    // when the time is up.
    int wait(milliseconds timeout);

  private:
    pid_t pid_ = -1;
    int in_ = -1, out_ = -1;
    int status_ = -1;
};

// Standard output of a host command line run through the shell.
std::string host_output(const std::string &command);

// Whether this tree runs its programs through an emulator.
bool emulated();

} // namespace linking_demos
