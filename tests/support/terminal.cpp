// A real terminal for the tests: a shell in a detached tmux session.
#include "harness/harness.h"

#include <chrono>
#include <thread>
#include <unistd.h>

namespace harness {

namespace {

// Runs tmux with `args` on the given server and returns what it printed.
std::string tmux(const std::string &server, const std::vector<std::string> &args) {
    std::vector<std::string> all = {"-L", server};
    all.insert(all.end(), args.begin(), args.end());
    return run_with({.host_tool = true}, "tmux", all).out;
}

} // namespace

Terminal::Terminal(const std::string &cwd)
    : server_("collection-" + std::to_string(getpid()) + "-" +
              std::to_string(std::chrono::steady_clock::now().time_since_epoch().count())) {
    // A plain POSIX shell, 200 columns wide, started in cwd.
    tmux(server_, {"-f", "/dev/null", "new-session", "-d", "-s", "t", "-x", "200", "-y", "50", "-c",
                   cwd.empty() ? "." : cwd, "env", "PS1=$ ", "sh"});
}

Terminal::~Terminal() {
    tmux(server_, {"kill-server"});
}

void Terminal::type(const std::string &text) {
    tmux(server_, {"send-keys", "-t", "t", "-l", text});
}

void Terminal::enter() {
    tmux(server_, {"send-keys", "-t", "t", "Enter"});
}

std::string Terminal::screen() {
    return tmux(server_, {"capture-pane", "-p", "-J", "-t", "t"});
}

bool Terminal::wait_for(const std::string &text, int seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < end) {
        if (screen().find(text) != std::string::npos)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

} // namespace harness
