#include <ctype.h>
#include <errno.h>
#include <stdlib.h>
#include <string.h>

#include "kit.h"

/* Accepts "-12", "0x1F" (or "0X1F"), "-0x10" and a quoted character 'a'.
 * Values beyond the 64-bit range are not integers here; kit_parse_args
 * reports them as out of range through their text. */
int kit_parse_integer(const char *word, long long *value) {
    if (word[0] == '\'' && word[1] && word[2] == '\'' && !word[3]) {
        *value = (unsigned char)word[1];
        return 1;
    }
    const char *digits = word;
    if (*digits == '-' || *digits == '+')
        digits++;
    int base = 10;
    if (digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        base = 16;
        digits += 2;
    }
    if (!isxdigit((unsigned char)*digits) || (base == 10 && !isdigit((unsigned char)*digits)))
        return 0;
    for (const char *p = digits; *p; p++)
        if (base == 10 ? !isdigit((unsigned char)*p) : !isxdigit((unsigned char)*p))
            return 0;
    errno = 0;
    unsigned long long magnitude = strtoull(digits, NULL, base);
    if (errno == ERANGE || magnitude > 0x7fffffffffffffffULL)
        magnitude = 0x7fffffffffffffffULL; /* far outside every argument's range */
    *value = word[0] == '-' ? -(long long)magnitude : (long long)magnitude;
    return 1;
}
