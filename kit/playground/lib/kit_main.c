#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "kit.h"

int kit_tracing = 0;
int kit_addresses = 0;
int kit_color = 0;

/* The state of one playground run. */
static const kit_command *running; /* the command being run, for kit_refuse */
static int refused;                /* some command was refused: exit status 1 */

int kit_refuse(const char *what) {
    fflush(stdout);
    if (running)
        fprintf(stderr, "%s: ", running->name);
    fprintf(stderr, "%s\n", what);
    refused = 1;
    return KIT_REFUSED;
}

/* The numbered menu: the structure's operations, then the playground's own commands. */
static void print_menu(const kit_driver *driver) {
    printf("%s\n\n", driver->title);
    for (int i = 0; i < driver->count; i++) {
        const kit_command *cmd = &driver->commands[i];
        char usage[96];
        snprintf(usage, sizeof usage, "%s%s%s%s", cmd->name, cmd->args[0] ? " " : "", cmd->args,
                 cmd->variadic ? "..." : "");
        printf("%3d  %-30s %s\n", i + 1, usage, cmd->help);
    }
    printf("\n     draw, dot FILE, trace on|off, reset, quit; ? shows this menu\n"
           "     type a number or a name; arguments may follow on the same line\n");
}

/* On a terminal, asks for each missing argument ("POS: ") and appends the
 * answers to words. Returns 0 at end of input. */
static int prompt_arguments(const kit_command *cmd, char **words, int *count, char *answers) {
    char names[KIT_LINE_MAX];
    char *name_words[KIT_MAX_WORDS];
    snprintf(names, sizeof names, "%s", cmd->args);
    int wanted = kit_split_words(names, name_words, KIT_MAX_WORDS);
    char *free_space = answers;
    while (*count - 1 < wanted && !cmd->variadic) {
        char prompt[64], line[KIT_LINE_MAX];
        snprintf(prompt, sizeof prompt, "%s: ", name_words[*count - 1]);
        if (kit_editor_read(prompt, line) <= 0)
            return 0;
        char *answer[2];
        if (kit_split_words(line, answer, 2) == 0)
            continue;
        strcpy(free_space, answer[0]);
        words[(*count)++] = free_space;
        free_space += strlen(free_space) + 1;
    }
    if (cmd->variadic && *count == 1) {
        char prompt[64], line[KIT_LINE_MAX];
        snprintf(prompt, sizeof prompt, "%s...: ", cmd->args);
        if (kit_editor_read(prompt, line) <= 0)
            return 0;
        strcpy(free_space, line);
        *count += kit_split_words(free_space, words + 1, KIT_MAX_WORDS - 1);
    }
    return 1;
}

/* Runs one structure command; returns 0 when the playground must stop. */
static int run_command(const kit_driver *driver, const kit_command *cmd, char **words, int count,
                       int on_terminal) {
    char answers[KIT_LINE_MAX * 2];
    char message[KIT_LINE_MAX + 256];
    long long values[KIT_MAX_ARGS];
    running = cmd;
    if (on_terminal && count == 1 && cmd->args[0] && !prompt_arguments(cmd, words, &count, answers))
        return 0;
    if (!kit_parse_args(cmd, words + 1, count - 1, values, message, (int)sizeof message)) {
        running = NULL;
        kit_refuse(message);
        return 1;
    }
    int ended_before = feof(stdin);
    kit_typed_start();
    int result = cmd->run(values, count - 1);
    running = NULL;
    if (result != KIT_DONE) {
        kit_typed_print(stdout);
        return 1;
    }
    if (cmd->shows_output)
        putchar('\n');       /* ends the operation's own output */
    kit_typed_print(stdout); /* a script's lines the operation read */
    kit_trace_print(stdout);
    driver->draw(stdout);
    if (!ended_before && feof(stdin)) {
        running = cmd;
        kit_refuse("end of input inside the operation's dialogue; the playground stops");
        running = NULL;
        return 0;
    }
    return 1;
}

/* The playground's own commands; returns -1 when words name none of them,
 * 0 to stop, 1 to go on. */
static int run_builtin(const kit_driver *driver, char **words, int count) {
    char message[KIT_LINE_MAX + 64];
    const char *name = words[0];
    int wanted = strcmp(name, "dot") == 0 || strcmp(name, "trace") == 0 ? 1 : 0;
    if (strcmp(name, "?") && strcmp(name, "help") && strcmp(name, "quit") && strcmp(name, "draw") &&
        strcmp(name, "reset") && !wanted)
        return -1;
    if (count - 1 != wanted) {
        snprintf(message, sizeof message, "%s: expected %s", name,
                 strcmp(name, "dot") == 0     ? "one file name (dot FILE)"
                 : strcmp(name, "trace") == 0 ? "on or off (trace on|off)"
                                              : "no argument");
        kit_refuse(message);
        return 1;
    }
    if (strcmp(name, "quit") == 0)
        return 0;
    if (strcmp(name, "?") == 0 || strcmp(name, "help") == 0) {
        print_menu(driver);
    } else if (strcmp(name, "draw") == 0) {
        driver->draw(stdout);
    } else if (strcmp(name, "reset") == 0) {
        driver->release();
        driver->draw(stdout);
    } else if (strcmp(name, "trace") == 0) {
        if (strcmp(words[1], "on") && strcmp(words[1], "off")) {
            snprintf(message, sizeof message, "trace: expected on or off, not '%s'", words[1]);
            kit_refuse(message);
        } else {
            kit_trace_switch(driver, words[1]);
        }
    } else if (!kit_write_dot(driver, words[1])) {
        snprintf(message, sizeof message, "dot: could not write '%s'", words[1]);
        kit_refuse(message);
    } else {
        printf("wrote %s\n", words[1]);
    }
    return 1;
}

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
        print_menu(driver);
        driver->draw(stdout);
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
        int go_on = run_builtin(driver, words, count);
        if (go_on < 0) {
            char *end;
            long number = strtol(words[0], &end, 10);
            const kit_command *cmd = kit_find_command(driver, words[0]);
            if (!cmd && *end == '\0' && number >= 1 && number <= driver->count)
                cmd = &driver->commands[number - 1];
            if (cmd) {
                go_on = run_command(driver, cmd, words, count, on_terminal);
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
    driver->release();
    if (on_terminal)
        kit_editor_stop();
    fflush(stdout);
    /* A refusal on a terminal was answered there; a script's refusals make
     * its run fail. */
    return refused && !on_terminal ? 1 : 0;
}
