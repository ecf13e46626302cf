// A small JSON reader for tests that read what a program wrote as JSON:
// objects, arrays, strings, numbers, true/false/null. parse_json throws on
// malformed text.
#pragma once
#include <string>
#include <vector>

namespace harness {

struct JsonValue {
    enum Type { null, boolean, number, string, array, object } type = null;
    long long integer = 0; // a number's whole part; 1 or 0 for true or false
    double fraction = 0;   // a number as written, fraction and exponent included
    std::string text;
    std::vector<JsonValue> items;
    std::vector<std::pair<std::string, JsonValue>> members; // in the order written

    bool is_null() const { return type == null; }
    // The member named key; throws when missing.
    const JsonValue &operator[](const std::string &key) const;
};

// Parses one JSON value that makes up the whole of text (blanks around it allowed).
JsonValue parse_json(const std::string &text);

} // namespace harness
