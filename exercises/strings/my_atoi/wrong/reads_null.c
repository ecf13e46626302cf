/* strings/my_atoi, a wrong answer: correct for every line, but it reads the
 * text before checking for the null pointer that end of input gives.
 *
 * Fails: my_atoi(NULL): end of input: never read
 */
#include <strings/my_atoi.h>

int my_atoi(const char *text) {
    const char *s = text;
    while (*s == ' ' || *s == '\t')
        s++;
    int negative = *s == '-';
    if (*s == '-' || *s == '+')
        s++;
    if (*s < '0' || *s > '9')
        return -1;
    long long value = 0;
    for (; *s >= '0' && *s <= '9'; s++) {
        value = value * 10 + (*s - '0');
        if (value > 2147483648LL)
            return -1;
    }
    if (!negative && value == 2147483648LL)
        return -1;
    while (*s == ' ' || *s == '\t' || *s == '\r')
        s++;
    if (*s == '\n')
        s++;
    if (*s != '\0')
        return -1;
    return (int)(negative ? -value : value);
}
