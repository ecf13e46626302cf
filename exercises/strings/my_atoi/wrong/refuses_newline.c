/* strings/my_atoi, a wrong answer: only digits may follow the sign, so the
 * newline that ends every typed line makes it fail.
 *
 * Fails: my_atoi("42\n"): digits and the line's newline
 */
#include <stddef.h>
#include <strings/my_atoi.h>

int my_atoi(const char *text) {
    if (text == NULL)
        return -1;
    const char *s = text;
    int negative = 0;
    if (*s == '-' || *s == '+') {
        negative = *s == '-';
        s++;
    }
    if (*s == '\0')
        return -1;
    long long value = 0;
    for (; *s != '\0'; s++) {
        if (*s < '0' || *s > '9')
            return -1;
        value = value * 10 + (*s - '0');
        if (value > 2147483648LL)
            return -1;
    }
    if (!negative && value == 2147483648LL)
        return -1;
    return (int)(negative ? -value : value);
}
