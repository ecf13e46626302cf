#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "kit.h"
#include "session/session_private.h"

int kit_tracing = 0;

/* Reads and runs commands until quit or end of input, then releases the
 * structure. On a terminal: the menu, a prompt, numbers for commands and
 * prompts for arguments. Otherwise: one command per line, each echoed after
 * "> " so the output reads as a transcript. */
int kit_main(const kit_driver *driver, int argc, char **argv) {
    int no_color = 0;
    for (int i = 1; i < argc; i++) {
        if (strcmp(argv[i], "--no-color") == 0) {
            no_color = 1;
        } else if (strcmp(argv[i], "--probe") == 0) {
            return 0; /* the launcher asks whether this program starts at all */
        } else if (strcmp(argv[i], "--addresses") == 0) {
            kit_addresses = 1;
        } else {
            fprintf(stderr, "usage: %s [--no-color] [--addresses] < script\n", driver->name);
            return 2;
        }
    }
    const int on_terminal = isatty(0);
    kit_color = isatty(1) && !no_color;
    if (on_terminal) {
        kit_editor_start(driver);
        kit_print_menu(driver);
        kit_show(driver, stdout);
    } else {
        kit_watch_script_input();
    }

    char line[KIT_LINE_MAX];
    char *words[KIT_MAX_WORDS];
    for (;;) {
        int status;
        if (on_terminal) {
            char prompt[64];
            snprintf(prompt, sizeof prompt, "%s> ", driver->name);
            status = kit_editor_read(prompt, line);
        } else {
            status = kit_read_line(stdin, line);
        }
        if (status == 0)
            break;
        if (status < 0) {
            kit_refuse("line too long");
            continue;
        }
        int count = kit_split_words(line, words, KIT_MAX_WORDS);
        if (count == 0)
            continue;
        if (!on_terminal) {
            fputs(">", stdout);
            for (int i = 0; i < count; i++)
                printf(" %s", words[i]);
            putchar('\n');
        }
        int go_on = kit_run_builtin(driver, words, count);
        if (go_on < 0) {
            char *end;
            long number = strtol(words[0], &end, 10);
            const kit_command *cmd = kit_find_command(driver, words[0]);
            if (!cmd && *end == '\0' && number >= 1 && number <= driver->count)
                cmd = &driver->commands[number - 1];
            if (cmd) {
                go_on = kit_run_command(driver, cmd, words, count, on_terminal);
                if (on_terminal)
                    kit_editor_after_operation();
            } else {
                char message[KIT_LINE_MAX + 64];
                snprintf(message, sizeof message, "%s: unknown command (? lists the commands)",
                         words[0]);
                kit_refuse(message);
                go_on = 1;
            }
        }
        if (!go_on)
            break;
    }
    kit_session_end(driver);
    if (on_terminal)
        kit_editor_stop();
    fflush(stdout);
    /* A refusal on a terminal was answered there; a script's refusals make
     * its run fail. */
    return kit_refused && !on_terminal ? 1 : 0;
}
