#include "str_str.h"

// Tries each start position of str in turn; O(len(str) * len(substr)).
// The first character of substr is tested before the loop over the rest, so
// an empty substr (whose first character is the terminator) never matches.
char *str_str(const char *str, const char *substr) {
    for (; *str != '\0'; ++str) {
        if (*str != *substr)
            continue;
        // Invariant: str[0..i) equals substr[0..i).
        int i = 1;
        while (substr[i] != '\0' && str[i] == substr[i])
            ++i;
        if (substr[i] == '\0')
            return const_cast<char *>(str);
    }
    return nullptr;
}
