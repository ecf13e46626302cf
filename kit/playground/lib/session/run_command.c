#include <stdio.h>

#include "kit.h"
#include "session/session_private.h"

/* Runs one structure command; returns 0 when the playground must stop. */
int kit_run_command(const kit_driver *driver, const kit_command *cmd, char **words, int count,
                    int on_terminal) {
    char answers[KIT_LINE_MAX * 2];
    char message[KIT_LINE_MAX + 256];
    long long values[KIT_MAX_ARGS];
    kit_running = cmd;
    if (on_terminal && count == 1 && cmd->args[0] &&
        !kit_prompt_arguments(cmd, words, &count, answers))
        return 0;
    kit_record_command(cmd->name, words + 1, count - 1);
    if (!kit_parse_args(cmd, words + 1, count - 1, values, message, (int)sizeof message)) {
        kit_running = NULL;
        kit_refuse(message);
        return 1;
    }
    int ended_before = feof(stdin);
    kit_typed_start();
    int result = cmd->run(values, count - 1);
    kit_running = NULL;
    if (result != KIT_DONE) {
        kit_typed_print(stdout);
        return 1;
    }
    if (cmd->shows_output)
        putchar('\n');       /* ends the operation's own output */
    kit_typed_print(stdout); /* a script's lines the operation read */
    kit_trace_print(stdout);
    kit_record_picture_follows();
    kit_show(driver, stdout);
    if (!ended_before && feof(stdin)) {
        kit_running = cmd;
        kit_refuse("end of input inside the operation's dialogue; the playground stops");
        kit_running = NULL;
        kit_record_refusal("", 0); /* the operation ran: its step changed what it changed */
        return 0;
    }
    return 1;
}
