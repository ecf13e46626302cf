// A small JSON reader for the tests of the model command: objects, arrays,
// strings, integers, true/false/null. parse_json throws on malformed text.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

struct JsonValue {
    enum Type { null, boolean, number, string, array, object } type = null;
    long long integer = 0;
    std::string text;
    std::vector<JsonValue> items;
    std::vector<std::pair<std::string, JsonValue>> members; // in the order written

    bool is_null() const { return type == null; }
    // The member named key; throws when missing.
    const JsonValue &operator[](const std::string &key) const;
};

// Parses one JSON value that makes up the whole of text (blanks around it allowed).
JsonValue parse_json(const std::string &text);
