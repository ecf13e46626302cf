/* strings/my_atoi, a correct answer: blanks, a sign, digits (their value
 * kept in 64 bits and checked after each one), blanks, one newline, end. */
#include <stddef.h>
#include <strings/my_atoi.h>

static int is_blank(char c) {
    return c == ' ' || c == '\t';
}

static int is_digit(char c) {
    return c >= '0' && c <= '9';
}

int my_atoi(const char *text) {
    if (text == NULL)
        return -1; /* end of input: never read */
    const char *s = text;
    while (is_blank(*s))
        s++;
    int negative = *s == '-';
    if (*s == '-' || *s == '+')
        s++;
    if (!is_digit(*s))
        return -1; /* no digit at all */

    /* The magnitude never exceeds 2^31 here, so it cannot overflow. */
    const long long limit = 2147483648LL;
    long long magnitude = 0;
    for (; is_digit(*s); s++) {
        magnitude = magnitude * 10 + (*s - '0');
        if (magnitude > limit)
            return -1;
    }
    if (!negative && magnitude == limit)
        return -1; /* 2147483648 is one above the largest int */

    while (is_blank(*s) || *s == '\r')
        s++;
    if (*s == '\n')
        s++;
    if (*s != '\0')
        return -1; /* anything else after the number */
    return (int)(negative ? -magnitude : magnitude);
}
