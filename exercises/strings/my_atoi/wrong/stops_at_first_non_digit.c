/* strings/my_atoi, a wrong answer: like the standard atoi it stops at the
 * first character that is not a digit and returns what it has, so "12a"
 * gives 12 and a line without digits gives 0.
 *
 * Fails: my_atoi("12a\n"): a letter after the digits
 */
#include <stddef.h>
#include <strings/my_atoi.h>

int my_atoi(const char *text) {
    if (text == NULL)
        return -1;
    const char *s = text;
    while (*s == ' ' || *s == '\t')
        s++;
    int negative = 0;
    if (*s == '-' || *s == '+') {
        negative = *s == '-';
        s++;
    }
    long long value = 0;
    for (; *s >= '0' && *s <= '9'; s++) {
        value = value * 10 + (*s - '0');
        if (value > 2147483648LL)
            return -1;
    }
    if (!negative && value == 2147483648LL)
        return -1;
    return (int)(negative ? -value : value);
}
