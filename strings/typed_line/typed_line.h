// One typed answer per line, for the interactive tools.
//
// fgets stops at the end of its buffer, so the rest of a longer line would
// stay in standard input and be taken as the answer to the next prompt.
// read_typed_line reads the whole line instead: what fits goes into the
// buffer, the rest is read and dropped, and the result tells the caller that
// the line was too long, so that it can refuse it.
#pragma once

#include <cstdio>

namespace {

enum TypedLine { typed_line_ok, typed_line_end_of_input, typed_line_too_long };

// Reads one line of `in` into `text` (`size` bytes), stored as fgets stores
// it: at most size - 1 characters, the newline kept when it fits, then the
// terminator. Returns typed_line_end_of_input when nothing could be read.
// A line longer than size - 1 characters is read to its end: its first
// size - 1 characters stay in `text`, the rest is dropped, and the result is
// typed_line_too_long. A line of exactly size - 1 characters is complete:
// its newline is consumed and the result is typed_line_ok.
inline TypedLine read_typed_line(char *text, int size, std::FILE *in) {
    // fgets writes the terminator into the last byte only when it filled
    // the buffer; a non-zero mark there shows whether it did (a NUL byte
    // inside the line cannot fool this, as it would a length test).
    text[size - 1] = 'x';
    if (std::fgets(text, size, in) == nullptr)
        return typed_line_end_of_input;
    if (text[size - 1] != '\0' || text[size - 2] == '\n')
        return typed_line_ok; // the line ended inside the buffer
    int c = std::getc(in);
    if (c == '\n' || c == EOF)
        return typed_line_ok; // exactly size - 1 characters
    while (c != '\n' && c != EOF)
        c = std::getc(in);
    return typed_line_too_long;
}

// Tells the user that an answer longer than a `size`-byte buffer holds was
// refused. Standard output is flushed first, so that the prompt the answer
// belongs to comes before the report in a piped or logged run.
inline void report_long_line(int size) {
    std::fflush(stdout);
    std::fprintf(stderr, "Refusing an answer longer than %d characters\n", size - 1);
}

} // namespace
