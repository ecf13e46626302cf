#include "replace_words.h"
#include "str_str.h"

#include <cstring>

namespace {

// Letters, digits and the underscore make up words; every other byte
// (blanks, punctuation, bytes outside ASCII) lies between them.
bool is_word_char(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// True when the occurrence at hit (len characters of line) is a whole word:
// no word character touches its word-character ends from outside.  An end
// of oldword that is not itself a word character needs no boundary.
bool is_whole_word(const char *line, const char *hit, int len) {
    if (is_word_char(hit[0]) && hit > line && is_word_char(hit[-1]))
        return false;
    return !(is_word_char(hit[len - 1]) && is_word_char(hit[len]));
}

} // namespace

int replace_words(char *line, const char *oldword, const char *newword) {
    const int oldlen = static_cast<int>(std::strlen(oldword));
    const int newlen = static_cast<int>(std::strlen(newword));
    int total = static_cast<int>(std::strlen(line));
    if (total > REPLACE_LINE_SIZE - 1)
        return 0; // not a piece the tool reads: leave it alone
    char out[REPLACE_LINE_SIZE];
    int w = 0, count = 0;
    const char *rest = line, *from = line;

    // Invariant: out[0..w) is the replaced form of line up to rest, total
    // is the length the whole result has with the rest unchanged, and no
    // whole word starts between rest and from.
    for (const char *hit; (hit = str_str(from, oldword)) != nullptr;) {
        if (!is_whole_word(line, hit, oldlen)) {
            from = hit + 1; // part of a longer word: look further on
            continue;
        }
        if (total - oldlen + newlen > REPLACE_LINE_SIZE - 1)
            break; // longer each time: no later replacement fits either
        const int keep = static_cast<int>(hit - rest);
        std::memcpy(out + w, rest, keep);
        std::memcpy(out + w + keep, newword, newlen);
        w += keep + newlen;
        total += newlen - oldlen;
        ++count;
        rest = from = hit + oldlen;
    }
    if (count == 0)
        return 0;
    std::strcpy(out + w, rest); // the rest and its terminator
    std::memcpy(line, out, total + 1);
    return count;
}
