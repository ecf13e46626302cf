/* strings/my_atoi, a wrong answer: the value is built in an int with no
 * range check, so a number beyond the 32-bit range overflows (undefined
 * behaviour) instead of giving -1.
 *
 * Fails: my_atoi("4294967297\n"): 2^32 + 1, which wraps to 1 in 32 bits
 */
#include <stddef.h>
#include <strings/my_atoi.h>

int my_atoi(const char *text) {
    if (text == NULL)
        return -1;
    const char *s = text;
    while (*s == ' ' || *s == '\t')
        s++;
    int sign = 1;
    if (*s == '-' || *s == '+') {
        if (*s == '-')
            sign = -1;
        s++;
    }
    if (*s < '0' || *s > '9')
        return -1;
    int value = 0;
    for (; *s >= '0' && *s <= '9'; s++)
        value = value * 10 + (*s - '0');
    while (*s == ' ' || *s == '\t' || *s == '\r')
        s++;
    if (*s == '\n')
        s++;
    if (*s != '\0')
        return -1;
    return sign * value;
}
