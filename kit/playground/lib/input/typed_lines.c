#define _GNU_SOURCE /* fopencookie */
#include <string.h>
#include <sys/types.h>

#include "kit.h"

/*
 * What an operation reads from a script.
 *
 * The deliverables read their values with scanf from stdin, beyond the
 * playground's sight. So that a transcript shows those lines, stdin is
 * replaced by a stream that takes its characters from the real one a line
 * at a time: stdio then never holds more than the line being read, and
 * every line the stream hands out while an operation runs is a line that
 * operation read. Assigning stdin is allowed by the GNU C library, and the
 * libraries' scanf reads from the new stream as well.
 */
static FILE *source; /* the real standard input */
static int watching; /* an operation is running */
static int echoing;  /* the lines are shown after the operation (a script) */
static char typed[KIT_LINE_MAX * 8];
static size_t typed_length;

static ssize_t read_one_line(void *cookie, char *buffer, size_t size) {
    (void)cookie;
    kit_record_pass(); /* what was printed shows before the program waits for input */
    size_t n = 0;
    int c;
    while (n < size && (c = getc(source)) != EOF) {
        buffer[n++] = (char)c;
        if (c == '\n')
            break;
    }
    if (watching && n > 0 && typed_length + n < sizeof typed) {
        memcpy(typed + typed_length, buffer, n);
        typed_length += n;
    }
    return (ssize_t)n;
}

void kit_watch_script_input(int echo) {
    echoing = echo;
    cookie_io_functions_t functions = {read_one_line, NULL, NULL, NULL};
    FILE *lines = fopencookie(NULL, "r", functions);
    if (!lines)
        return; /* the transcript then only lacks the typed lines */
    source = stdin;
    stdin = lines;
}

void kit_typed_start(void) {
    typed_length = 0;
    watching = source != NULL;
}

/* "  typed> LINE" for every line read since kit_typed_start. */
void kit_typed_print(FILE *out) {
    watching = 0;
    size_t start = 0;
    while (start < typed_length) {
        size_t end = start;
        while (end < typed_length && typed[end] != '\n')
            end++;
        if (echoing)
            fprintf(out, "  typed> %.*s\n", (int)(end - start), typed + start);
        kit_record_typed(typed + start, end - start);
        start = end + 1;
    }
    typed_length = 0;
}
