/*
 * Parses JSON by recursive descent, with one cursor moving forward over the text. value() picks
 * the kind from the first character after any blanks and calls itself for array items and member
 * values, so nesting in the text becomes nesting of calls and of JsonValue objects. The helpers
 * share the offset `at` and leave it just past what they consumed, which is what the next step
 * relies on. parse_json starts the descent and then checks that only blanks remain.
 */
#include "harness/json_value.h"

#include <cctype>
#include <stdexcept>

namespace harness {
namespace {

struct Reader {
    // A reference, not a copy: the text must outlive the Reader.
    const std::string &s;
    size_t at = 0;

    [[noreturn]] void fail(const std::string &what) const {
        throw std::runtime_error("JSON: " + what + " at offset " + std::to_string(at));
    }
    void blanks() {
        while (at < s.size() && std::isspace(static_cast<unsigned char>(s[at])))
            at++;
    }
    void expect(char c) {
        blanks();
        if (at >= s.size() || s[at] != c)
            fail(std::string("expected '") + c + "'");
        at++;
    }
    // Moves the cursor only on a match, so value() can try one word after another from the same
    // place. Text shorter than the word simply does not match.
    bool word(const char *w) {
        std::string text(w);
        if (s.compare(at, text.size(), text) != 0)
            return false;
        at += text.size();
        return true;
    }
    std::string string() {
        expect('"');
        std::string out;
        while (at < s.size() && s[at] != '"') {
            char c = s[at++];
            if (static_cast<unsigned char>(c) < 0x20)
                fail("control character in a string");
            if (c != '\\') {
                out += c;
                continue;
            }
            if (at >= s.size())
                fail("unfinished escape");
            char e = s[at++];
            if (e == 'u') {
                out += static_cast<char>(std::stoi(s.substr(at, 4), nullptr, 16));
                at += 4;
            } else if (e == 'n') {
                out += '\n';
            } else if (e == 't') {
                out += '\t';
            } else if (e == '"' || e == '\\' || e == '/') {
                out += e;
            } else {
                fail("unknown escape");
            }
        }
        // The loop stops at the closing quote or at the end of the text; in the second case this
        // call throws.
        expect('"');
        return out;
    }
    JsonValue value() {
        blanks();
        JsonValue v;
        if (at >= s.size())
            fail("missing value");
        char c = s[at];
        if (c == '{') {
            v.type = JsonValue::object;
            at++;
            blanks();
            // An unclosed "{" at the end of the text is no special case: s[size()] reads as a null
            // character, so parsing goes on to string(), which fails there.
            if (s[at] == '}') {
                at++;
                return v;
            }
            do {
                std::string key = string();
                expect(':');
                v.members.emplace_back(key, value());
                blanks();
            } while (at < s.size() && s[at] == ',' && ++at);
            expect('}');
        } else if (c == '[') {
            v.type = JsonValue::array;
            at++;
            blanks();
            if (s[at] == ']') {
                at++;
                return v;
            }
            // `++at` in the condition steps over the comma, and another value must follow: in
            // "[1,]" the next value() meets "]" and fails.
            do {
                v.items.push_back(value());
                blanks();
            } while (at < s.size() && s[at] == ',' && ++at);
            expect(']');
        } else if (c == '"') {
            v.type = JsonValue::string;
            v.text = string();
        } else if (word("null")) {
            v.type = JsonValue::null;
        } else if (word("true") || word("false")) {
            v.type = JsonValue::boolean;
            // The cursor is just past the word: the letter before the final "e" is "u" in true and
            // "s" in false, giving 1 or 0.
            v.integer = s[at - 1] == 'e' && s[at - 2] == 'u';
        } else if (c == '-' || std::isdigit(static_cast<unsigned char>(c))) {
            v.type = JsonValue::number;
            size_t used = 0;
            v.fraction = std::stod(s.substr(at), &used);
            // "9007199254740993" has no point or exponent and keeps its last digit through stoll,
            // where the double would give ...992. "-2.7" takes the other way and is cut to -2.
            std::string written = s.substr(at, used);
            // The whole part exactly, also past 2^53 where a double is not.
            v.integer = written.find_first_of(".eE") == std::string::npos
                            ? std::stoll(written)
                            : static_cast<long long>(v.fraction);
            at += used;
        } else {
            fail("unexpected character");
        }
        return v;
    }
};

} // namespace

const JsonValue &JsonValue::operator[](const std::string &key) const {
    // Members are searched in written order, so of two with the same key the first is returned.
    for (const auto &member : members)
        if (member.first == key)
            return member.second;
    throw std::runtime_error("JSON: no member " + key);
}

JsonValue parse_json(const std::string &text) {
    Reader reader{text};
    JsonValue v = reader.value();
    reader.blanks();
    // For "1 2" the cursor stands at offset 2 of 3 here, and parsing fails.
    if (reader.at != text.size())
        reader.fail("text after the value");
    return v;
}

} // namespace harness
