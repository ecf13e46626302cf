// What the fuzz targets share: a check that stops the run with a message,
// standard output caught in memory, standard input fed from bytes, a buffer
// with guard bytes, and a reader that cuts fuzz input into small values.
//
// The same target source builds two ways: with -fsanitize=fuzzer for a
// campaign, and with replay_main.cpp for the tests, which run every stored
// input through LLVMFuzzerTestOneInput once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);

namespace fuzz {

// Stops the run with `what` on standard error when `ok` is false: a model
// disagreed with the code under test. Under libFuzzer it aborts, so the
// input is saved; the replay names the input and exits with status 1.
void require(bool ok, const char *what);
void require_equal(const std::string &got, const std::string &want, const char *what);

// While alive, everything written to stdout lands in memory; text() returns
// it. stdout is the C library's stream variable, so code in shared
// libraries writes here too.
class StdoutCapture {
  public:
    StdoutCapture();
    ~StdoutCapture();
    StdoutCapture(const StdoutCapture &) = delete;
    StdoutCapture &operator=(const StdoutCapture &) = delete;
    std::string text();

  private:
    std::FILE *saved_ = nullptr;
    std::FILE *memory_ = nullptr;
    char *buffer_ = nullptr;
    std::size_t length_ = 0;
};

// While alive, stdin reads `text` and then meets end of input.
class StdinFeed {
  public:
    explicit StdinFeed(const std::string &text);
    ~StdinFeed();
    StdinFeed(const StdinFeed &) = delete;
    StdinFeed &operator=(const StdinFeed &) = delete;
    // How many bytes of the text have been read so far.
    long consumed();

  private:
    std::string text_;
    std::FILE *saved_ = nullptr;
    std::FILE *memory_ = nullptr;
};

// A heap buffer of exactly `size` usable bytes followed by guard bytes.
// Under AddressSanitizer the guard is poisoned, so a write or read past the
// end stops at once; elsewhere guard_intact() tells whether it was written.
class GuardedBuffer {
  public:
    explicit GuardedBuffer(std::size_t size);
    ~GuardedBuffer();
    GuardedBuffer(const GuardedBuffer &) = delete;
    GuardedBuffer &operator=(const GuardedBuffer &) = delete;
    char *data() { return data_; }
    std::size_t size() const { return size_; }
    bool guard_intact() const;

  private:
    char *data_ = nullptr;
    std::size_t size_ = 0;
};

// Hands out the fuzz input piece by piece; past the end it gives zeros.
class Reader {
  public:
    Reader(const std::uint8_t *data, std::size_t size) : data_(data), size_(size) {}
    bool empty() const { return at_ >= size_; }
    std::uint8_t byte();
    std::int8_t small(); // a signed byte
    std::int32_t word(); // four bytes, little-endian
    // Up to `max` bytes, ending at the first 0xff (consumed, not kept).
    std::string text(std::size_t max);
    // Everything left.
    std::string rest();

  private:
    const std::uint8_t *data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// Used by the replay: the input being run, named when a check fails.
void set_current_input(const char *name);

} // namespace fuzz
