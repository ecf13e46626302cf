// read_rest (shared_io/read_rest.h).
#include "shared_io/read_rest.h"

namespace shared_io {

std::string read_rest(std::FILE *f, size_t limit) {
    std::string text;
    char chunk[4096];
    size_t got;
    while (text.size() < limit && (got = std::fread(chunk, 1, sizeof chunk, f)) > 0)
        text.append(chunk, got);
    // Chunks are appended whole, so text can overshoot: with limit 5000, a second full read makes
    // it 8192 bytes.
    if (text.size() > limit)
        text.resize(limit);
    return text;
}

} // namespace shared_io
