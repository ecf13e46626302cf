#include <fcntl.h>

#include "kit.h"

/* A deliverable that reads a value with scanf("%d") leaves the end of the
 * typed line, its '\n', unread; the next command line would then come back
 * empty and show a second prompt. Takes that line break when it is already
 * waiting, without waiting for more (standard input is made non-blocking for
 * the one read); any other character is put back. */
void kit_drop_line_end(void) {
    int flags = fcntl(0, F_GETFL);
    if (flags < 0)
        return;
    fcntl(0, F_SETFL, flags | O_NONBLOCK);
    int c = getc(stdin);
    fcntl(0, F_SETFL, flags);
    if (c == EOF)
        clearerr(stdin); /* nothing waiting: not an end of input */
    else if (c != '\n')
        ungetc(c, stdin);
}
