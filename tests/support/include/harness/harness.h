// Test harness shared by every suite of the collection.
//
//  - capture():      bytes written to standard output and standard error by a call
//  - StdinFeed:      standard input fed from a string, end of input after it
//  - AllocFailure:   malloc returning null on demand, also inside shared libraries
//  - run():          a built program run with arguments and input (emulated where needed)
//  - read_elf():     the facts of an ELF file that the deliverable checks compare
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace harness {

// --- Output capture -------------------------------------------------------

struct Output {
    std::string out;
    std::string err;
};

// Redirects file descriptors 1 and 2 to files while alive; stdio is flushed
// on both edges so that buffered C output lands in the right place.
class OutputRedirect {
  public:
    OutputRedirect();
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
    bool global = false; // global or weak binding
    unsigned type = 0;   // STT_*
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

} // namespace harness
