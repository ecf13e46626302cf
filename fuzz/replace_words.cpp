// replace_words against a model of the word replacer's rule: every whole
// occurrence of the word, left to right, without overlap, the inserted text
// never searched again. An occurrence is whole when no letter, digit or
// underscore touches one of its ends that is itself a letter, digit or
// underscore. A replacement that would make the piece longer than 999
// characters is not made, nor is any after it. An empty word matches
// nowhere. The piece sits in the tool's 1000-byte buffer, followed by
// guard bytes; the two words sit in buffers of their exact size.
//
// Input: the word to find, the replacement (each at most 99 bytes, ended by
// 0xff), then the piece (at most 999 bytes); a NUL or newline byte ends each
// as it would end a typed answer or a piece read from the file.
#include "support/fuzz_support.h"

#include <replace_words.h>

#include <cstring>
#include <string>

namespace {

constexpr std::size_t max_piece = REPLACE_LINE_SIZE - 1;
constexpr std::size_t max_answer = 99;

bool word_char(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// An end of the word that is itself no word character needs no boundary
// there ("-" in "a-b-c" is found twice).
bool whole_at(const std::string &line, std::size_t at, std::size_t len) {
    const bool left_free = !word_char(line[at]) || at == 0 || !word_char(line[at - 1]);
    const bool right_free =
        !word_char(line[at + len - 1]) || at + len == line.size() || !word_char(line[at + len]);
    return left_free && right_free;
}

// Replaces in `line`; returns the number of replacements.
int model(std::string &line, const std::string &oldword, const std::string &newword) {
    if (oldword.empty())
        return 0;
    std::string out;
    std::size_t copied = 0, from = 0, length = line.size();
    int count = 0;
    for (std::size_t hit; (hit = line.find(oldword, from)) != std::string::npos;) {
        if (!whole_at(line, hit, oldword.size())) {
            from = hit + 1;
            continue;
        }
        if (length - oldword.size() + newword.size() > max_piece)
            break;
        out += line.substr(copied, hit - copied) + newword;
        copied = from = hit + oldword.size();
        length = length - oldword.size() + newword.size();
        ++count;
    }
    line = out + line.substr(copied);
    return count;
}

// A typed answer after the tool cut it at its newline.
std::string answer(fuzz::Reader &in) {
    std::string s = in.text(max_answer);
    return s.substr(0, s.find_first_of(std::string("\n\0", 2)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    fuzz::Reader in(data, size);
    const std::string oldword = answer(in);
    const std::string newword = answer(in);
    std::string piece = in.text(max_piece);
    piece = piece.substr(0, piece.find('\0'));
    // A piece read from the file ends at its first newline.
    if (piece.find('\n') != std::string::npos)
        piece = piece.substr(0, piece.find('\n') + 1);

    fuzz::GuardedBuffer line(REPLACE_LINE_SIZE);
    std::memset(line.data(), '?', REPLACE_LINE_SIZE);
    std::memcpy(line.data(), piece.c_str(), piece.size() + 1);
    fuzz::GuardedBuffer oldbuf(oldword.size() + 1), newbuf(newword.size() + 1);
    std::memcpy(oldbuf.data(), oldword.c_str(), oldword.size() + 1);
    std::memcpy(newbuf.data(), newword.c_str(), newword.size() + 1);

    std::string want = piece;
    const int want_count = model(want, oldword, newword);
    const int count = replace_words(line.data(), oldbuf.data(), newbuf.data());

    fuzz::require(line.guard_intact(), "replace_words wrote past the 1000-byte buffer");
    fuzz::require(strnlen(line.data(), REPLACE_LINE_SIZE) < REPLACE_LINE_SIZE,
                  "replace_words left the piece unterminated");
    fuzz::require_equal(line.data(), want, "replace_words: wrong text");
    fuzz::require(count == want_count, "replace_words: wrong count");
    fuzz::require(std::strcmp(oldbuf.data(), oldword.c_str()) == 0 && oldbuf.guard_intact(),
                  "replace_words changed the word to find");
    fuzz::require(std::strcmp(newbuf.data(), newword.c_str()) == 0 && newbuf.guard_intact(),
                  "replace_words changed the replacement");
    return 0;
}
