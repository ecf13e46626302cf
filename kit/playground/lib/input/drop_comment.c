#include "kit.h"

/* Cuts line at the first '#' that is not inside single quotes: '#' is the
 * character #, as 'a' is the character a. */
void kit_drop_comment(char *line) {
    int quoted = 0;
    for (char *c = line; *c; c++) {
        if (*c == '\'')
            quoted = !quoted;
        else if (*c == '#' && !quoted) {
            *c = '\0';
            return;
        }
    }
}
