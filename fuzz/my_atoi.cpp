// my_atoi against its rules, written here as a plain model: optional blanks
// or tabs, an optional sign, one or more digits, optional blanks, tabs or
// carriage returns, an optional final newline, nothing else; the value when
// it fits 32 bits, -1 otherwise. The text sits in a buffer of exactly its
// size, so a read past its terminator is caught.
#include "support/fuzz_support.h"

#include <my_atoi.h>

#include <cstring>
#include <string>

namespace {

// The rule, one character class at a time; the value is kept exactly as
// long as it can still fit (at most 2^31 plus one more digit's growth).
int model(const std::string &s) {
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        negative = s[i++] == '-';
    const std::size_t digits_start = i;
    long long value = 0;
    bool too_big = false;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
        if (!too_big)
            value = value * 10 + (s[i] - '0');
        too_big = too_big || value > 2147483648LL;
        ++i;
    }
    if (i == digits_start)
        return -1;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\r'))
        ++i;
    if (i < s.size() && s[i] == '\n')
        ++i;
    if (i != s.size() || too_big)
        return -1;
    if (negative)
        value = -value;
    if (value > 2147483647LL || value < -2147483648LL)
        return -1;
    return static_cast<int>(value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    // The text ends at the first NUL byte, as a C string does.
    const std::string text(reinterpret_cast<const char *>(data),
                           strnlen(reinterpret_cast<const char *>(data), size));
    fuzz::GuardedBuffer line(text.size() + 1);
    std::memcpy(line.data(), text.c_str(), text.size() + 1);

    const int got = my_atoi(line.data());
    if (got != model(text)) {
        std::fprintf(stderr, "my_atoi(\"%s\") = %d, the rule gives %d\n", text.c_str(), got,
                     model(text));
        fuzz::require(false, "my_atoi disagrees with its rule");
    }
    fuzz::require(std::memcmp(line.data(), text.c_str(), text.size() + 1) == 0,
                  "my_atoi changed its text");
    fuzz::require(line.guard_intact(), "my_atoi wrote past the text");
    fuzz::require(my_atoi(nullptr) == -1, "my_atoi(null) is not -1");
    return 0;
}
