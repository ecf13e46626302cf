// The shared pieces of the fuzz targets (see fuzz_support.h).
#include "fuzz_support.h"

#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
// GCC announces AddressSanitizer with this macro; Clang answers through __has_feature instead.
#define FUZZ_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FUZZ_ASAN 1
#endif
#endif
#ifdef FUZZ_ASAN
#include <sanitizer/asan_interface.h>
#endif

namespace fuzz {
namespace {

// Null selects abort in require, a name selects exit. Only the pointer is kept, so the string must
// outlive every later check.
const char *current_input = nullptr;
constexpr std::size_t guard_size = 16;
constexpr unsigned char guard_byte = 0xa5;

} // namespace

void set_current_input(const char *name) {
    current_input = name;
}

void require(bool ok, const char *what) {
    if (ok)
        return;
    std::fflush(stdout);
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    // libFuzzer saves the input when the target aborts; the replay names
    // the input and ends with status 1, which a test can expect.
    if (!current_input)
        std::abort();
    std::fprintf(stderr, "input: %s\n", current_input);
    std::exit(1);
}

void require_equal(const std::string &got, const std::string &want, const char *what) {
    if (got == want)
        return;
    // %s stops at a NUL, so the byte counts can be the only visible difference: "a" and "a\0"
    // print alike, as 1 and 2 bytes.
    std::fprintf(stderr, "got  (%zu bytes): \"%s\"\nwant (%zu bytes): \"%s\"\n", got.size(),
                 got.c_str(), want.size(), want.c_str());
    require(false, what);
}

StdoutCapture::StdoutCapture() {
    std::fflush(stdout);
    memory_ = open_memstream(&buffer_, &length_);
    require(memory_ != nullptr, "open_memstream");
    saved_ = stdout;
    stdout = memory_;
}

std::string StdoutCapture::text() {
    // buffer_ and length_ are current only after a flush. The stream is not rewound, so each call
    // returns everything captured so far.
    std::fflush(memory_);
    return std::string(buffer_, length_);
}

StdoutCapture::~StdoutCapture() {
    // fclose may still update buffer_, so the free comes last.
    stdout = saved_;
    std::fclose(memory_);
    std::free(buffer_);
}

// The stream reads straight from text_, so that copy has to live as long as the stream.
StdinFeed::StdinFeed(const std::string &text) : text_(text) {
    // fmemopen refuses an empty buffer; an empty feed is /dev/null.
    if (text_.empty())
        memory_ = std::fopen("/dev/null", "r");
    else
        memory_ = fmemopen(text_.data(), text_.size(), "r");
    require(memory_ != nullptr, "standard input feed");
    saved_ = stdin;
    stdin = memory_;
}

long StdinFeed::consumed() {
    // Counts what the reader took, not what stdio buffered: after %d on "7\n" it is 1.
    return std::ftell(memory_);
}

StdinFeed::~StdinFeed() {
    stdin = saved_;
    std::fclose(memory_);
}

GuardedBuffer::GuardedBuffer(std::size_t size) : size_(size) {
    data_ = static_cast<char *>(std::malloc(size + guard_size));
    require(data_ != nullptr, "malloc");
    for (std::size_t i = 0; i < guard_size; ++i)
        data_[size + i] = static_cast<char>(guard_byte);
#ifdef FUZZ_ASAN
    // Poisoning follows the fill, since writing to poisoned bytes would itself be reported. With
    // it, stray reads are caught too; the byte comparison alone sees only writes.
    ASAN_POISON_MEMORY_REGION(data_ + size, guard_size);
#endif
}

bool GuardedBuffer::guard_intact() const {
#ifdef FUZZ_ASAN
    ASAN_UNPOISON_MEMORY_REGION(data_ + size_, guard_size);
#endif
    bool intact = true;
    for (std::size_t i = 0; i < guard_size; ++i)
        intact = intact && static_cast<unsigned char>(data_[size_ + i]) == guard_byte;
#ifdef FUZZ_ASAN
    ASAN_POISON_MEMORY_REGION(data_ + size_, guard_size);
#endif
    return intact;
}

GuardedBuffer::~GuardedBuffer() {
#ifdef FUZZ_ASAN
    ASAN_UNPOISON_MEMORY_REGION(data_ + size_, guard_size);
#endif
    std::free(data_);
}

std::uint8_t Reader::byte() {
    // Past the end this yields 0 without moving, so a cut-off step still decodes.
    return at_ < size_ ? data_[at_++] : 0;
}

std::int8_t Reader::small() {
    return static_cast<std::int8_t>(byte());
}

std::int32_t Reader::word() {
    std::uint32_t w = 0;
    // Low byte first: 01 02 00 00 gives 513.
    for (int i = 0; i < 4; ++i)
        w |= static_cast<std::uint32_t>(byte()) << (8 * i);
    return static_cast<std::int32_t>(w);
}

std::string Reader::text(std::size_t max) {
    std::string out;
    // Reaching max leaves a following 0xff unread: with max 2, 'a' 'b' 0xff returns "ab", and the
    // next call returns an empty string.
    while (at_ < size_ && out.size() < max) {
        const std::uint8_t b = data_[at_++];
        if (b == 0xff)
            break;
        out.push_back(static_cast<char>(b));
    }
    return out;
}

std::string Reader::rest() {
    std::string out(reinterpret_cast<const char *>(data_) + at_, size_ - at_);
    at_ = size_;
    return out;
}

} // namespace fuzz
