// Test harness shared by every suite of the collection.
//
//  - capture():      bytes written to standard output and standard error by a call
//  - StdinFeed:      standard input fed from a string, end of input after it
//  - AllocFailure:   malloc returning null on demand, also inside shared libraries
//  - run():          a built program run with arguments and input (emulated where needed)
//  - Terminal:       a shell in a real terminal (tmux), typed at and read back
//  - LiveProcess:    a built program kept running while the test looks at it
//  - read_elf():     the facts of an ELF file: classes, symbols, libraries
//  - next_definition(): the library's own definition of a name the test redefines
//  - RowName:        test names taken from the `name` of each table row
#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace harness {

// --- Output capture -------------------------------------------------------

struct Output {
    std::string out;
    std::string err;
};

// Redirects file descriptors 1 and 2 to files while alive; stdio is flushed
// on both edges so that buffered C output lands in the right place. With
// one_stream, both go into one file, as into one pipe: `out` holds what was
// written to either, in the order it reached the file (`err` stays empty).
class OutputRedirect {
  public:
    explicit OutputRedirect(bool one_stream = false);
    ~OutputRedirect();
    OutputRedirect(const OutputRedirect &) = delete;
    OutputRedirect &operator=(const OutputRedirect &) = delete;
    // Stops the redirection and returns what was written.
    Output finish();

  private:
    int saved_out_ = -1, saved_err_ = -1;
    std::FILE *out_file_ = nullptr, *err_file_ = nullptr;
};

template <class F> Output capture(F &&fn) {
    OutputRedirect redirect;
    fn();
    return redirect.finish();
}

// What a call writes to standard output and standard error together, as a
// piped or logged run shows it.
template <class F> std::string capture_one_stream(F &&fn) {
    OutputRedirect redirect(true);
    fn();
    return redirect.finish().out;
}

// Runs fn, captures its output and returns both its result and the output.
template <class F> auto capture_result(F &&fn) {
    OutputRedirect redirect;
    auto result = fn();
    struct Captured {
        decltype(result) value;
        Output output;
    };
    return Captured{result, redirect.finish()};
}

// --- Standard input -------------------------------------------------------

// While alive, standard input reads `text` and then meets end of input.
class StdinFeed {
  public:
    explicit StdinFeed(std::string_view text);
    ~StdinFeed();
    StdinFeed(const StdinFeed &) = delete;
    StdinFeed &operator=(const StdinFeed &) = delete;
    // The input not consumed so far (consumes it).
    std::string leftover();

  private:
    std::string path_;
};

// --- Allocation failure ---------------------------------------------------

// While alive, the first `succeed_first` calls of malloc succeed and the
// following `fail_count` calls return null. Applies to every malloc call of
// the test program, including those made inside shared libraries.
class AllocFailure {
  public:
    explicit AllocFailure(int succeed_first = 0, int fail_count = 1 << 30);
    ~AllocFailure();
    AllocFailure(const AllocFailure &) = delete;
    AllocFailure &operator=(const AllocFailure &) = delete;
    // How many calls have been refused so far.
    int failed() const;
};

// --- Programs -------------------------------------------------------------

struct RunResult {
    std::string out;
    std::string err;
    int status = -1; // exit code 0..255, or 128 + signal number
};

// Runs `program` with `args`, standard input `input`, in `cwd` (empty: the
// current directory). 32-bit programs go through the emulator when the tree
// was configured with one.
RunResult run(const std::string &program, const std::vector<std::string> &args = {},
              const std::string &input = "", const std::string &cwd = "");

// How run_with() starts the program.
struct RunOptions {
    // Standard output and standard error both go into one pipe, so `out`
    // holds what the program wrote to either, in the order it reached the
    // pipe, as a piped or logged run shows it (`err` stays empty).
    bool one_pipe = false;
    // Largest file the program may write, in bytes (`ulimit -f` in bytes),
    // or -1 for no limit. A write past it raises SIGXFSZ, whose default
    // action ends the program unless the program ignores the signal.
    long long file_size_limit = -1;
    // A tool of the host (tmux, a shell): never run through the emulator.
    bool host_tool = false;
};

RunResult run_with(const RunOptions &options, const std::string &program,
                   const std::vector<std::string> &args = {}, const std::string &input = "",
                   const std::string &cwd = "");

// The command line that runs a built program, with the emulator in front
// where the tree uses one (for typing it into a shell).
std::string program_command(const std::string &program);

// --- A real terminal --------------------------------------------------------

// A POSIX shell ("$ " prompt) in a detached tmux session of 200 x 50
// characters, for what a person sees at a terminal: keys typed, the screen
// read back. The session ends with the object.
class Terminal {
  public:
    explicit Terminal(const std::string &cwd = "");
    ~Terminal();
    Terminal(const Terminal &) = delete;
    Terminal &operator=(const Terminal &) = delete;
    void type(const std::string &text); // the characters, as typed
    void enter();                       // the Enter key
    std::string screen();               // the visible screen, wrapped lines joined
    // Waits until the screen shows text; false after `seconds` without it.
    bool wait_for(const std::string &text, int seconds = 20);

  private:
    std::string server_;
};

// Whether this tree runs its programs through an emulator.
bool emulated();

using std::chrono::milliseconds;

// A program kept running while a test looks at it from outside: its standard
// input and output on pipes, its process identifier known, its end awaited
// with a deadline. run() covers programs that simply run to the end.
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

// A fresh directory for one test; removed with its contents when the test
// program ends.
std::string temp_dir();

// Whole content of a file ("" if it cannot be read).
std::string read_file(const std::string &path);
void write_file(const std::string &path, std::string_view content);

// --- ELF facts ------------------------------------------------------------

struct ElfSymbol {
    std::string name;
    bool defined = false;
    bool global = false;  // global, weak or GNU_UNIQUE binding
    unsigned binding = 0; // STB_*
    unsigned type = 0;    // STT_*
    uint64_t value = 0;   // address, or offset in its section in a relocatable file
};

struct ElfFacts {
    bool valid = false;
    std::string error;    // why it is not valid
    int elf_class = 0;    // 32 or 64
    unsigned machine = 0; // EM_*
    unsigned type = 0;    // ET_*
    bool has_interp = false;
    bool has_symtab = false;
    bool text_relocations = false; // DT_TEXTREL or DF_TEXTREL
    std::vector<ElfSymbol> symtab; // .symtab
    std::vector<ElfSymbol> dynsym; // .dynsym
    std::vector<std::string> needed;
    // Relocation types that apply to executable sections (relocatable files).
    std::vector<std::pair<unsigned, std::string>> code_relocations; // type, symbol name
};

ElfFacts read_elf(const std::string &path);

// The first defined function or variable called `name` with `binding`
// (STB_*) in the .symtab of `facts`; null when there is none.
const ElfSymbol *find_symbol(const ElfFacts &facts, const std::string &name, unsigned binding);

// --- Calls watched by the test program ----------------------------------------

// The definition of `name` that follows the test program's own in the search
// order: the library's, when the test defines that name to log the calls a
// library makes through it. Ends the test program when there is none.
void *next_definition_address(const char *name);
template <class Fn> Fn next_definition(const char *name) {
    return reinterpret_cast<Fn>(next_definition_address(name));
}

// --- Table rows -------------------------------------------------------------

// Names each instance of a parameterised suite after the `name` member of its
// row:  INSTANTIATE_TEST_SUITE_P(Table, Suite, testing::ValuesIn(rows), harness::RowName());
struct RowName {
    template <class Info> std::string operator()(const Info &info) const { return info.param.name; }
};

} // namespace harness
