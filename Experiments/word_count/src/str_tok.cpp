/*
 * Scans the string once in place, checking each character against the whole delimiter set until
 * one matches.
 */
#include "str_tok.h"

namespace {

bool is_delim(char c, const char *delim) {
    while (*delim != '\0' && *delim != c)
        ++delim;
    return *delim != '\0';
}

} // namespace

char *str_tok(char *str, const char *delim) {
    for (char *p = str; *p != '\0'; ++p) {
        if (is_delim(*p, delim)) {
            *p = '\0';
            break;
        }
    }
    return str;
}
