/*
 * Reading input: command lines, words, integers and the arguments of a
 * command, with the refusal line that names what was expected.
 */
#ifndef KIT_INPUT_H
#define KIT_INPUT_H

#include <stdio.h>

#include "session/session.h"

#ifdef __cplusplus
extern "C" {
#endif

/* --- reading and parsing ------------------------------------------------- */

enum { KIT_LINE_MAX = 1024, KIT_MAX_WORDS = 100 };

/* Reads one line from in into line (without its line break), with what
 * follows a '#' removed (a '#' inside single quotes, '#', is kept: it is a
 * character argument). Returns 1 for a line, 0 at end of input, -1 for a
 * line longer than KIT_LINE_MAX - 1 characters (the rest of it is skipped). */
int kit_read_line(FILE *in, char *line);

/* Cuts line at the first '#' that is not inside single quotes: what follows
 * is a comment ('#' is the character #, as 'a' is the character a). */
void kit_drop_comment(char *line);

/* Scripts: stdin becomes a stream that hands out one line at a time, so the
 * lines an operation reads are known. kit_typed_start before the operation,
 * kit_typed_print after it prints them as "  typed> LINE" (echo 1; echo 0,
 * a recorded terminal session, only records them). */
void kit_watch_script_input(int echo);
void kit_typed_start(void);
void kit_typed_print(FILE *out);

/* Terminals: command lines read through libedit (line editing, history,
 * completion of the driver's command names and the playground's own).
 * kit_editor_start once; kit_editor_read shows prompt and returns as
 * kit_read_line does; kit_editor_after_operation drops what an operation
 * left unread of the line typed at its own prompt; kit_editor_stop at the end. */
void kit_editor_start(const kit_driver *driver);
int kit_editor_read(const char *prompt, char *line);
void kit_editor_after_operation(void);
void kit_editor_stop(void);

/* Splits line in place at blanks and tabs; returns the number of words. */
int kit_split_words(char *line, char **words, int max_words);

/* Parses a decimal, 0x hexadecimal or 'c' character integer; 1 when the
 * whole word is one, 0 otherwise. */
int kit_parse_integer(const char *word, long long *value);

/* Checks and converts the argument words of a command. On success returns 1
 * and fills values; otherwise writes one line naming the command and what it
 * expected into message and returns 0. */
int kit_parse_args(const kit_command *cmd, char **words, int count, long long *values,
                   char *message, int message_size);

/* The command of the table named name, or null. */
const kit_command *kit_find_command(const kit_driver *driver, const char *name);

#ifdef __cplusplus
}
#endif

#endif /* KIT_INPUT_H */
