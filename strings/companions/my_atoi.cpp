#include <my_atoi.h>

namespace {

constexpr int failure = -1;

bool is_blank(char c) {
    return c == ' ' || c == '\t';
}
bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

int my_atoi(const char *text) {
    if (!text)
        return failure;
    const char *s = text;
    while (is_blank(*s))
        ++s;
    bool negative = *s == '-';
    if (*s == '-' || *s == '+')
        ++s;
    if (!is_digit(*s))
        return failure;

    // The magnitude is built in 64 bits and checked after every digit, so it
    // never exceeds 2^31 and never overflows.
    constexpr long long limit = 2147483648LL; // |INT_MIN|
    long long magnitude = 0;
    for (; is_digit(*s); ++s) {
        magnitude = magnitude * 10 + (*s - '0');
        if (magnitude > limit)
            return failure;
    }
    if (!negative && magnitude == limit)
        return failure;

    while (is_blank(*s) || *s == '\r')
        ++s;
    if (*s == '\n')
        ++s;
    if (*s != '\0')
        return failure;
    return static_cast<int>(negative ? -magnitude : magnitude);
}
