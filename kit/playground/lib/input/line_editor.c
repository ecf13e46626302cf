#include <stdio_ext.h> /* __fpurge */
#include <stdlib.h>
#include <string.h>

#include <editline/readline.h>

#include "kit.h"

/*
 * Command lines on a terminal, read through libedit's readline interface:
 * the arrow keys move in the line and through the earlier lines (history),
 * Tab completes a command name.
 *
 * libedit reads the terminal itself (read on descriptor 0), while the
 * deliverables read their values with scanf through stdio. The two never
 * hold the same characters: readline is only called when stdio has nothing
 * of the terminal buffered, and after an operation what it left of the line
 * typed at its prompt is dropped from stdio's buffer (a terminal hands over
 * one line per read, so that is all stdio can hold).
 */
static const kit_driver *editing; /* the driver whose commands complete */

static const char *const builtins[] = {"draw", "dot", "model", "trace", "reset", "quit", "help"};

/* readline asks for the state-th name starting with text, until null. */
static char *command_name(const char *text, int state) {
    static int next;
    if (state == 0)
        next = 0;
    size_t length = strlen(text);
    int total = editing->count + (int)(sizeof builtins / sizeof builtins[0]);
    while (next < total) {
        int i = next++;
        const char *name =
            i < editing->count ? editing->commands[i].name : builtins[i - editing->count];
        if (strncmp(name, text, length) == 0)
            return strdup(name); /* readline frees it */
    }
    return NULL;
}

/* Only the first word of a line is a command name; no file names after it. */
static char **complete_line(const char *text, int start, int end) {
    (void)end;
    rl_attempted_completion_over = 1;
    if (start > 0)
        return NULL;
    return rl_completion_matches(text, command_name);
}

void kit_editor_start(const kit_driver *driver) {
    editing = driver;
    rl_readline_name = "playground";
    rl_attempted_completion_function = complete_line;
    /* the terminal itself: a recorded session later puts a stream of its
     * own in stdin's place (kit_watch_script_input) */
    rl_instream = stdin;
}

int kit_editor_read(const char *prompt, char *line) {
    fflush(stdout);
    kit_record_pass();
    rl_outstream = kit_record_terminal(); /* the terminal, also while output is recorded */
    char *typed = readline(prompt);
    if (!typed)
        return 0;
    int too_long = strlen(typed) >= KIT_LINE_MAX;
    snprintf(line, KIT_LINE_MAX, "%s", typed);
    if (typed[strspn(typed, " \t")] != '\0')
        add_history(typed);
    free(typed);
    kit_drop_comment(line);
    return too_long ? -1 : 1;
}

void kit_editor_after_operation(void) {
    __fpurge(stdin);
}

void kit_editor_stop(void) {
    clear_history();
}
