/*
 * Scans forward, comparing before the end check so that 0 finds the terminator.
 */
#include "str_primitives.h"

char *chr_add_instr(const char *str, int c) {
    const char ch = static_cast<char>(c);
    for (;; ++str) {
        if (*str == ch)
            return const_cast<char *>(str);
        if (*str == '\0')
            return nullptr;
    }
}
