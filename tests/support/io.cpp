// Output capture, input feeding and small file helpers.
#include "harness/harness.h"
#include "shared_io/read_rest.h"

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace harness {
namespace {

// The stream's descriptor shares its file offset with the redirected one, which writing left at
// the end, so reading has to start over from the beginning.
std::string read_stream(std::FILE *f) {
    std::rewind(f);
    return shared_io::read_rest(f);
}

// Never destroyed: the directories are removed by an exit handler, which may
// run after static objects are gone.
std::vector<std::string> &temp_dirs() {
    static auto *dirs = new std::vector<std::string>;
    return *dirs;
}

void remove_temp_dirs() {
    for (const auto &dir : temp_dirs()) {
        // With an error code, a directory that cannot be removed does not throw inside the exit
        // handler, and the loop goes on to the next.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
}

} // namespace

OutputRedirect::OutputRedirect(bool one_stream) {
    // Text buffered before the capture belongs to the old destination; flushed later, it would end
    // up in the temporary file.
    std::fflush(stdout);
    std::fflush(stderr);
    out_file_ = std::tmpfile();
    err_file_ = std::tmpfile();
    if (!out_file_ || !err_file_)
        throw std::runtime_error("capture: no temporary file");
    saved_out_ = dup(STDOUT_FILENO);
    saved_err_ = dup(STDERR_FILENO);
    dup2(fileno(out_file_), STDOUT_FILENO);
    // With one_stream both descriptors share one open file and its offset, so writes follow each
    // other in order of arrival and err_file_ stays empty.
    dup2(fileno(one_stream ? out_file_ : err_file_), STDERR_FILENO);
}

Output OutputRedirect::finish() {
    Output result;
    // A negative saved_out_ marks a capture already finished, so the destructor's call after an
    // explicit finish() changes nothing.
    if (saved_out_ < 0)
        return result;
    // Flush while the descriptors still lead to the temporary files; after the dup2 calls,
    // buffered text would go to the restored output and be absent from the result.
    std::fflush(stdout);
    std::fflush(stderr);
    dup2(saved_out_, STDOUT_FILENO);
    dup2(saved_err_, STDERR_FILENO);
    close(saved_out_);
    close(saved_err_);
    saved_out_ = saved_err_ = -1;
    result.out = read_stream(out_file_);
    result.err = read_stream(err_file_);
    std::fclose(out_file_);
    std::fclose(err_file_);
    out_file_ = err_file_ = nullptr;
    return result;
}

OutputRedirect::~OutputRedirect() {
    finish();
}

StdinFeed::StdinFeed(std::string_view text) {
    path_ = temp_dir() + "/stdin";
    write_file(path_, text);
    if (!std::freopen(path_.c_str(), "r", stdin))
        throw std::runtime_error("StdinFeed: cannot reopen standard input");
    // Make stdio allocate the stream buffer now, so that a test arming
    // AllocFailure afterwards sees only the allocations of the code under test.
    int c = std::getc(stdin);
    if (c != EOF)
        std::ungetc(c, stdin);
    // With empty input, getc above has already set the end-of-file mark; clearing it lets the code
    // under test meet the end itself.
    std::clearerr(stdin);
}

StdinFeed::~StdinFeed() {
    if (!std::freopen("/dev/null", "r", stdin))
        std::clearerr(stdin);
}

std::string StdinFeed::leftover() {
    std::string rest;
    int c;
    while ((c = std::getc(stdin)) != EOF)
        rest.push_back(static_cast<char>(c));
    return rest;
}

std::string temp_dir() {
    static bool registered = false;
    if (!registered) {
        std::atexit(remove_temp_dirs);
        registered = true;
    }
    const char *base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/collection-XXXXXX";
    // mkdtemp overwrites the X's in place, so pattern holds the real directory name afterwards.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("temp_dir: mkdtemp failed");
    temp_dirs().push_back(pattern);
    return pattern;
}

// A file that cannot be opened gives an empty string, not an exception.
std::string read_file(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void write_file(const std::string &path, std::string_view content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    if (!out)
        throw std::runtime_error("write_file: cannot write " + path);
}

} // namespace harness
