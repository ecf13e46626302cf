/*
 * What the session's own files share: the state of one playground run and
 * the steps of kit_main's loop.
 */
#ifndef KIT_SESSION_PRIVATE_H
#define KIT_SESSION_PRIVATE_H

#include "session/session.h"

extern const kit_command *kit_running; /* the command being run, for kit_refuse */
extern int kit_refused;                /* some command was refused: exit status 1 */

/* The numbered menu: the structure's operations, then the playground's own commands. */
void kit_print_menu(const kit_driver *driver);

/* On a terminal, asks for each missing argument ("POS: ") and appends the
 * answers to words (their text kept in answers). Returns 0 at end of input. */
int kit_prompt_arguments(const kit_command *cmd, char **words, int *count, char *answers);

/* Runs one structure command and draws the structure; returns 0 when the
 * playground must stop. */
int kit_run_command(const kit_driver *driver, const kit_command *cmd, char **words, int count,
                    int on_terminal);

/* The playground's own commands; returns -1 when words name none of them,
 * 0 to stop, 1 to go on. */
int kit_run_builtin(const kit_driver *driver, char **words, int count);

/* Writes the structure to path: DOT (json 0; a name ending in .svg or .png
 * is rendered by Graphviz's dot) or JSON. Returns 1 on success. */
int kit_write_view(const kit_driver *driver, const char *path, int json);

/* Releases the structure, the model and the node ids. */
void kit_session_end(const kit_driver *driver);

#endif /* KIT_SESSION_PRIVATE_H */
