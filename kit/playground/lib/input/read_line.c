#include <string.h>

#include "kit.h"

/* Reads one line (the line break dropped) and drops its comment.
 * A line that does not fit is read to its end and reported as too long. */
int kit_read_line(FILE *in, char *line) {
    if (!fgets(line, KIT_LINE_MAX, in))
        return 0;
    size_t length = strlen(line);
    int too_long = 0;
    if (length > 0 && line[length - 1] == '\n') {
        line[length - 1] = '\0';
    } else if (length == KIT_LINE_MAX - 1) {
        int c;
        while ((c = getc(in)) != EOF && c != '\n')
            too_long = 1;
    }
    kit_drop_comment(line);
    return too_long ? -1 : 1;
}
