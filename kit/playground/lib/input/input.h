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

/* On a terminal, after an operation: drops the line break that a value
 * read with scanf left waiting. */
void kit_drop_line_end(void);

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
