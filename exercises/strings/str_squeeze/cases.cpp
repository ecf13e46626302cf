// strings/str_squeeze: the rows of the two tables str_primitives_test.cpp
// runs (the strings, and the whole 12-byte buffers), and random strings
// over a few letters checked against a one-pass model. Strings of the first
// kind sit in heap blocks of exactly their length plus the terminator.
#include <str_primitives.h>

#include "cases/str_squeeze_cases.h"
#include "grade/case.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

namespace {

// Bytes as a learner writes them in C: printable ones as they are, others
// as \xNN; \0 for zero bytes.
std::string shown(const std::string &bytes) {
    std::string s;
    for (unsigned char c : bytes) {
        if (c == 0) {
            s += "\\0";
        } else if (c >= 32 && c < 127) {
            s += static_cast<char>(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            s += hex;
        }
    }
    return s;
}

// The buffer after squeezing: the squeezed string, zeros up to the old
// terminator, the bytes after it as they were.
std::string squeezed_buffer(const std::string &buffer) {
    size_t len = std::strlen(buffer.c_str());
    std::string out;
    for (size_t r = 0; r < len; r++)
        if (out.empty() || buffer[r] != out.back())
            out += buffer[r];
    out.resize(len + 1, '\0');
    return out + buffer.substr(len + 1);
}

std::string hint_for(const std::string &want, const std::string &got) {
    size_t want_len = std::strlen(want.c_str()), got_len = std::strlen(got.c_str());
    if (got_len > want_len && got.compare(0, want_len, want, 0, want_len) == 0)
        return "after removing a repeat, compare the same place again: the next character may "
               "repeat it too";
    if (got_len == want_len && got.compare(0, got_len, want, 0, want_len) == 0)
        return "the places the string gave up, from its new terminator to its old one, must "
               "be zeros, as moving the rest of the string left leaves them";
    return "move the rest of the string, its terminator too, one place left over each repeat";
}

// One call on the bytes of buffer (a string, its terminator, and whatever
// follows it), checked byte for byte over the whole buffer.
void check(grade::Report &r, const std::string &buffer) {
    std::string want = squeezed_buffer(buffer);
    char *s = static_cast<char *>(std::malloc(buffer.size()));
    std::memcpy(s, buffer.data(), buffer.size());
    char *returned = nullptr;
    std::string out = grade::call_with_io("", [&] { returned = str_squeeze(s); });
    std::string got(s, buffer.size());
    std::free(s);
    if (returned != s)
        r.fail("str_squeeze returned " +
                   (returned ? std::string("another pointer") : std::string("NULL")) +
                   ", not str itself",
               "return the string it was given");
    r.output("the buffer", shown(want), shown(got), hint_for(want, got));
    r.output("standard output", "", out, "str_squeeze prints nothing");
}

std::string call_words(const std::string &buffer) {
    return "str_squeeze(\"" + shown(buffer.c_str()) + "\")";
}

} // namespace

void grade::exercise_cases(grade::Cases &cases, unsigned seed) {
    for (const str_squeeze_case &c : str_squeeze_cases) {
        std::string buffer(c.text, std::strlen(c.text) + 1);
        cases.add(call_words(buffer) + ": " + c.title,
                  [buffer](grade::Report &r) { check(r, buffer); });
    }
    for (const str_squeeze_buffer_case &c : str_squeeze_buffer_cases) {
        std::string buffer(str_squeeze_buffer, '#');
        std::memcpy(&buffer[0], c.text, std::strlen(c.text) + 1);
        cases.add(call_words(buffer) + " in a 12-byte buffer of '#': " + c.title,
                  [buffer](grade::Report &r) { check(r, buffer); });
    }
    std::mt19937 rng(seed);
    for (int k = 1; k <= 12; k++) {
        // Few letters, so runs are common; every other string is followed by
        // guard bytes, the others end their heap block at the terminator.
        int len = static_cast<int>(rng() % 14);
        std::string text;
        for (int i = 0; i < len; i++)
            text += "aab "[rng() % 4];
        std::string buffer = text + '\0';
        if (k % 2 == 0)
            buffer += "####";
        cases.add_random("random " + call_words(buffer),
                         [buffer](grade::Report &r) { check(r, buffer); });
    }
}
