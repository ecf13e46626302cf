// The string library (str_len, str_cpy, sub_str) and the string primitives
// (str_squeeze, str_tok, str_str, snappend, rem_sstr, chr_add_instr) against
// models built on std::string. Every string lives in a buffer of exactly the
// size the operation may use, followed by guard bytes; read-only arguments
// must come back unchanged.
//
// Input: one byte choosing the operation, then the first string and the
// second string (each ended by a 0xff byte or the input's end, cut at a NUL
// byte), then the numbers the operation takes.
#include "support/fuzz_support.h"

#include <str_lib.h>
#include <str_primitives.h>
#include <str_str.h>
#include <str_tok.h>

#include <climits>
#include <cstring>
#include <string>

namespace {

constexpr std::size_t max_text = 300;

// A C string in a guarded buffer of its exact size (text and terminator).
struct CString {
    fuzz::GuardedBuffer buffer;
    explicit CString(const std::string &text, std::size_t room = 0)
        : buffer(text.size() + 1 + room) {
        std::memset(buffer.data(), 'x', buffer.size());
        std::memcpy(buffer.data(), text.c_str(), text.size() + 1);
    }
    char *str() { return buffer.data(); }
    std::string bytes() { return std::string(buffer.data(), buffer.size()); }
};

std::string until_nul(const std::string &s) {
    return s.substr(0, s.find('\0'));
}

// The first occurrence of `part` in `s` as an index; npos when absent or
// when `part` is empty (an empty part occurs nowhere).
std::size_t first_occurrence(const std::string &s, const std::string &part) {
    return part.empty() ? std::string::npos : s.find(part);
}

// Where a returned pointer points, as an index into `base`, or -1 for null.
long index_of(const char *p, const char *base) {
    return p ? static_cast<long>(p - base) : -1L;
}

long expected_index(std::size_t at) {
    return at == std::string::npos ? -1L : static_cast<long>(at);
}

void check_unchanged(CString &s, const std::string &text, const char *what) {
    fuzz::require(std::memcmp(s.str(), text.c_str(), text.size() + 1) == 0, what);
    fuzz::require(s.buffer.guard_intact(), what);
}

void check_search(const std::string &a, const std::string &b, bool library) {
    CString s(a), part(b);
    char *got = library ? sub_str(s.str(), part.str()) : str_str(s.str(), part.str());
    fuzz::require(index_of(got, s.str()) == expected_index(first_occurrence(a, b)),
                  library ? "sub_str: wrong occurrence" : "str_str: wrong occurrence");
    check_unchanged(s, a, "search changed its string");
    check_unchanged(part, b, "search changed its part");
}

void check_str_len(const std::string &a) {
    CString s(a);
    fuzz::require(str_len(s.str()) == static_cast<int>(a.size()), "str_len: wrong length");
    check_unchanged(s, a, "str_len changed its string");
}

void check_str_cpy(const std::string &src_text) {
    CString src(src_text);
    fuzz::GuardedBuffer dst(src_text.size() + 1);
    fuzz::require(str_cpy(dst.data(), src.str()) == dst.data(), "str_cpy: result is not dst");
    fuzz::require(std::memcmp(dst.data(), src_text.c_str(), src_text.size() + 1) == 0,
                  "str_cpy: wrong copy");
    fuzz::require(dst.guard_intact(), "str_cpy wrote past dst");
    check_unchanged(src, src_text, "str_cpy changed its source");
}

// The move that rem_sstr makes: the tail from `skip` on moves to the start.
void check_str_cpy_left(const std::string &a, std::size_t skip) {
    CString s(a);
    std::string want = s.bytes();
    std::memmove(want.data(), want.data() + skip, a.size() - skip + 1);
    str_cpy(s.str(), s.str() + skip);
    fuzz::require_equal(s.bytes(), want, "str_cpy: overlapping move to the left");
    fuzz::require(s.buffer.guard_intact(), "str_cpy wrote past the string");
}

void check_str_squeeze(const std::string &a) {
    CString s(a);
    std::string want;
    for (char c : a)
        if (want.empty() || want.back() != c)
            want.push_back(c);
    // The places given up, up to the old terminator, are cleared.
    want.resize(a.size() + 1, '\0');
    fuzz::require(str_squeeze(s.str()) == s.str(), "str_squeeze: result is not str");
    fuzz::require_equal(s.bytes(), want, "str_squeeze: wrong buffer");
    fuzz::require(s.buffer.guard_intact(), "str_squeeze wrote past the string");
}

void check_str_tok(const std::string &a, const std::string &delim) {
    CString s(a), d(delim);
    std::string want = a + '\0';
    const std::size_t cut = a.find_first_of(delim);
    if (!delim.empty() && cut != std::string::npos)
        want[cut] = '\0';
    fuzz::require(str_tok(s.str(), d.str()) == s.str(), "str_tok: result is not str");
    fuzz::require_equal(s.bytes(), want, "str_tok: wrong buffer");
    fuzz::require(s.buffer.guard_intact(), "str_tok wrote past the string");
    check_unchanged(d, delim, "str_tok changed its delimiters");
}

void check_snappend(const std::string &a, const std::string &b, int n) {
    const std::size_t taken = n <= 0 ? 0 : std::min(b.size(), static_cast<std::size_t>(n));
    const std::string want = a + b.substr(0, taken);
    CString dst(a, taken), src(b);
    char *end = snappend(dst.str(), src.str(), n);
    fuzz::require(index_of(end, dst.str()) == static_cast<long>(want.size()),
                  "snappend: result is not the new terminator");
    fuzz::require_equal(dst.bytes(), want + '\0', "snappend: wrong buffer");
    fuzz::require(dst.buffer.guard_intact(), "snappend wrote past the room it was given");
    check_unchanged(src, b, "snappend changed its source");
}

void check_rem_sstr(const std::string &a, const std::string &b) {
    CString s(a), part(b);
    const std::size_t at = first_occurrence(a, b);
    std::string want = s.bytes();
    if (at != std::string::npos)
        std::memmove(want.data() + at, want.data() + at + b.size(), a.size() - at - b.size() + 1);
    char *got = rem_sstr(s.str(), part.str());
    fuzz::require(index_of(got, s.str()) == expected_index(at), "rem_sstr: wrong result");
    fuzz::require_equal(s.bytes(), want, "rem_sstr: wrong buffer");
    fuzz::require(s.buffer.guard_intact(), "rem_sstr wrote past the string");
    check_unchanged(part, b, "rem_sstr changed its part");
}

void check_chr_add_instr(const std::string &a, int c) {
    CString s(a);
    const char wanted = static_cast<char>(c & 0xff);
    const std::size_t at = wanted == '\0' ? a.size() : a.find(wanted);
    fuzz::require(index_of(chr_add_instr(s.str(), c), s.str()) == expected_index(at),
                  "chr_add_instr: wrong result");
    check_unchanged(s, a, "chr_add_instr changed its string");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    fuzz::Reader in(data, size);
    const int op = in.byte() % 10;
    const std::string a = until_nul(in.text(max_text));
    const std::string b = until_nul(in.text(max_text));
    switch (op) {
    case 0:
        check_str_len(a);
        break;
    case 1:
        check_str_cpy(a);
        break;
    case 2:
        check_str_cpy_left(a, in.byte() % (a.size() + 1));
        break;
    case 3:
        check_search(a, b, true);
        break;
    case 4:
        check_search(a, b, false);
        break;
    case 5:
        check_str_squeeze(a);
        break;
    case 6:
        check_str_tok(a, b);
        break;
    case 7: {
        int n = in.small();
        if (n == 127)
            n = INT_MAX;
        if (n == -128)
            n = INT_MIN;
        check_snappend(a, b, n);
        break;
    }
    case 8:
        check_rem_sstr(a, b);
        break;
    default:
        check_chr_add_instr(a, in.word());
        break;
    }
    return 0;
}
