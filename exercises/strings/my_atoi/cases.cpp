// strings/my_atoi: the rows of the table my_atoi_test.cpp runs, and random
// lines (numbers near and beyond the 32-bit range, with blanks, signs and
// line ends, and broken ones) checked against the rules of the exercise's
// README. Each text sits in a heap block of exactly its length plus the
// terminator.
#include <my_atoi.h>

#include "cases/my_atoi_cases.h"
#include "grade/case.h"

#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

namespace {

// The text as a learner writes it in C: quotes, \n, \t and \r shown.
std::string quoted(const char *text) {
    if (!text)
        return "NULL";
    std::string s = "\"";
    for (const char *p = text; *p; p++) {
        if (*p == '\n')
            s += "\\n";
        else if (*p == '\t')
            s += "\\t";
        else if (*p == '\r')
            s += "\\r";
        else
            s += *p;
    }
    return s + "\"";
}

std::string hint_for(const char *text, int want, int got) {
    if (want == -1 && got != -1) {
        std::string t = text ? text : "";
        if (t.find_first_of("0123456789") != std::string::npos && t.size() >= 10)
            return "a value beyond -2147483648 .. 2147483647 gives -1: keep the value in a "
                   "long long and check it after every digit";
        return "anything but blanks, a sign, digits, trailing blanks or \\r and one final "
               "\\n makes the line not a number: -1";
    }
    if (want != -1 && got == -1)
        return "blanks and tabs may come first, blanks, tabs and \\r after the digits, and "
               "the line's own \\n last";
    return "";
}

void check(grade::Report &r, const char *text, int want) {
    char *copy = nullptr;
    if (text) {
        size_t size = std::strlen(text) + 1;
        copy = static_cast<char *>(std::malloc(size));
        std::memcpy(copy, text, size);
    }
    int got = 0;
    std::string out = grade::call_with_io("", [&] { got = my_atoi(copy); });
    std::free(copy);
    r.value("the value returned", want, got, hint_for(text, want, got));
    r.output("standard output", "", out, "my_atoi prints nothing");
}

} // namespace

void grade::exercise_cases(grade::Cases &cases, unsigned seed) {
    for (const my_atoi_case &c : my_atoi_cases) {
        cases.add("my_atoi(" + quoted(c.text) + "): " + c.title,
                  [c](grade::Report &r) { check(r, c.text, c.expected); });
    }

    // Random lines: a value (often near the ends of the range), written with
    // random blanks before and after, a sign or none, a line end or none;
    // one in four broken by a character where none may stand.
    std::mt19937_64 rng(seed);
    const char *pads[] = {"", " ", "\t", "  \t"};
    const char *ends[] = {"\n", "", "\r\n", " \n"};
    for (int k = 1; k <= 16; k++) {
        long long value;
        switch (rng() % 3) {
        case 0:
            value = static_cast<long long>(rng() % 2000001) - 1000000;
            break;
        case 1:
            value = 2147483647LL - static_cast<long long>(rng() % 3) +
                    static_cast<long long>(rng() % 3);
            break;
        default:
            value = -2147483648LL + static_cast<long long>(rng() % 3) -
                    static_cast<long long>(rng() % 3);
            break;
        }
        std::string digits = std::to_string(value < 0 ? -value : value);
        std::string sign = value < 0 ? "-" : (rng() % 3 == 0 ? "+" : "");
        std::string text =
            std::string(pads[rng() % 4]) + sign + digits + pads[rng() % 2] + ends[rng() % 4];
        int want = value < -2147483648LL || value > 2147483647LL ? -1 : static_cast<int>(value);
        if (k % 4 == 0) {
            // A letter, a blank, a dot or a line end with more after it,
            // between two digits (a one-digit value takes a letter after it).
            const char *breaks[] = {"x", " ", ".", "\n7"};
            std::string broken = sign + digits;
            if (digits.size() > 1)
                broken.insert(sign.size() + 1 + rng() % (digits.size() - 1), breaks[rng() % 4]);
            else
                broken += "x";
            text = broken + "\n";
            want = -1;
        }
        cases.add_random("random my_atoi(" + quoted(text.c_str()) + ")",
                         [text, want](grade::Report &r) { check(r, text.c_str(), want); });
    }
}
