// Text helpers of the grader (grade/text.h).
#include "grade/text.h"

#include <cstdio>

namespace grade {

// Renders bytes and model kinds as text. The two string functions walk their input one byte at a
// time, escape what would be unreadable or illegal and pass bytes from 0x80 up unchanged, so UTF-8
// text survives; the third maps a model's kind to a word, with a fallback for other values. They
// share no state.
std::string visible(const std::string &text) {
    if (text.empty())
        return "(nothing)\n";
    std::string out;
    for (unsigned char c : text) {
        if (c == ' ') {
            out += "·";
        } else if (c == '\t') {
            out += "→";
        } else if (c == '\n') {
            out += "↵\n";
        } else if (c < 0x20 || c == 0x7f) {
            char code[8];
            std::snprintf(code, sizeof code, "\\x%02X", c);
            out += code;
        } else {
            out += static_cast<char>(c);
        }
    }
    // Every byte has appended something, so out is not empty and back() is valid. "a\n" already
    // ends in a line break; "a" gets one without the ↵ mark.
    if (out.back() != '\n')
        out += "\n";
    return out;
}

std::string json_string(const std::string &s) {
    std::string out = "\"";
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char code[8];
            std::snprintf(code, sizeof code, "\\u%04x", c);
            out += code;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

const char *kind_word(const kit_model &m) {
    switch (m.kind) {
    case KIT_KIND_LIST:
    case KIT_KIND_DLIST:
        return "list";
    case KIT_KIND_RING:
    case KIT_KIND_DRING:
        return "ring";
    case KIT_KIND_QUEUE:
        return "queue";
    case KIT_KIND_STACK:
        return "stack";
    case KIT_KIND_TREE:
        return "tree";
    case KIT_KIND_ARRAY:
        return "array";
    case KIT_KIND_WORD:
        return "word";
    case KIT_KIND_GRID:
        return "grid";
    }
    return "structure";
}

} // namespace grade
