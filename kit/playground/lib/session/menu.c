/*
 * Prints the command menu and asks for arguments that a command line left out. Both work from a
 * command's table entry, whose argument names become the usage text and the prompts. Answers go
 * into the caller's word array behind the command name, where arguments typed on the line would
 * stand.
 */
#include <string.h>

#include "kit.h"
#include "session/session_private.h"

/* The numbered menu: the structure's operations, then the playground's own commands. */
void kit_print_menu(const kit_driver *driver) {
    printf("%s\n\n", driver->title);
    for (int i = 0; i < driver->count; i++) {
        const kit_command *cmd = &driver->commands[i];
        char usage[96];
        snprintf(usage, sizeof usage, "%s%s%s%s", cmd->name, cmd->args[0] ? " " : "", cmd->args,
                 cmd->variadic ? "..." : "");
        printf("%3d  %-30s %s\n", i + 1, usage, cmd->help);
    }
    printf("\n     draw, dot FILE, model [FILE], trace on|off, reset, quit; ? shows this menu\n"
           "     type a number or a name; arguments may follow on the same line\n");
}

/* On a terminal, asks for each missing argument ("POS: ") and appends the
 * answers to words. Returns 0 at end of input. */
int kit_prompt_arguments(const kit_command *cmd, char **words, int *count, char *answers) {
    char names[KIT_LINE_MAX];
    char *name_words[KIT_MAX_WORDS];
    snprintf(names, sizeof names, "%s", cmd->args);
    int wanted = kit_split_words(names, name_words, KIT_MAX_WORDS);
    char *free_space = answers;
    /* words[0] is the command itself, so *count - 1 arguments are present and the same number
       indexes the next missing name: "ROW COL VALUE" with *count 2 asks for COL. */
    while (*count - 1 < wanted && !cmd->variadic) {
        char prompt[64], line[KIT_LINE_MAX];
        snprintf(prompt, sizeof prompt, "%s: ", name_words[*count - 1]);
        if (kit_editor_read(prompt, line) <= 0)
            return 0;
        char *answer[2];
        /* A blank line leaves *count alone, so the same argument is asked for again. */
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
        /* line ends with this block while words keeps pointers into the text, so the text moves to
           the caller's answers before it is split. */
        strcpy(free_space, line);
        *count += kit_split_words(free_space, words + 1, KIT_MAX_WORDS - 1);
    }
    return 1;
}
