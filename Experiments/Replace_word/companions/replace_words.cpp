#include "replace_words.h"
#include "str_str.h"

#include <cstring>

int replace_words(char *line, const char *oldword, const char *newword) {
    const int oldlen = static_cast<int>(std::strlen(oldword));
    const int newlen = static_cast<int>(std::strlen(newword));
    int total = static_cast<int>(std::strlen(line));
    if (total > REPLACE_LINE_SIZE - 1)
        return 0; // not a piece the tool reads: leave it alone
    char out[REPLACE_LINE_SIZE];
    int w = 0, count = 0;
    const char *rest = line;

    // Invariant: out[0..w) is the replaced form of line up to rest, and
    // total is the length the whole result has with the rest unchanged.
    for (const char *hit; (hit = str_str(rest, oldword)) != nullptr; rest = hit + oldlen) {
        if (total - oldlen + newlen > REPLACE_LINE_SIZE - 1)
            break; // longer each time: no later replacement fits either
        const int keep = static_cast<int>(hit - rest);
        std::memcpy(out + w, rest, keep);
        std::memcpy(out + w + keep, newword, newlen);
        w += keep + newlen;
        total += newlen - oldlen;
        ++count;
    }
    if (count == 0)
        return 0;
    std::strcpy(out + w, rest); // the rest and its terminator
    std::memcpy(line, out, total + 1);
    return count;
}
