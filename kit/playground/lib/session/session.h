/*
 * The session: a driver's table of commands, the loop that reads and runs
 * them (kit_main), the playground's own commands, refusals and call traces.
 */
#ifndef KIT_SESSION_H
#define KIT_SESSION_H

#include <stdio.h>

#include "model/model.h"

#ifdef __cplusplus
extern "C" {
#endif

/* --- commands ---------------------------------------------------------- */

enum { KIT_MAX_ARGS = 96 };

/* What a command's run callback reports. */
enum { KIT_DONE = 0, KIT_REFUSED = 1 };

typedef struct kit_command {
    const char *name; /* the exported name, typed as the command */
    const char *args; /* argument names, blank separated ("POS", "ROW COL VALUE") */
    const char *help; /* one line: what the operation does; a help that says
                       * "typed" marks an operation that reads values at its
                       * own prompt, after the command line */
    /* Runs the command with its checked arguments; returns KIT_DONE or
     * KIT_REFUSED (after printing why, through kit_refuse). */
    int (*run)(const long long *values, int count);
    long long min, max; /* range of every argument; both 0: a 32-bit int */
    int variadic;       /* 1: any number of arguments from 1 up, all named by args */
    int shows_output;   /* 1: the operation prints; its output is ended by a line break */
} kit_command;

typedef struct kit_driver {
    const char *name;  /* "sll" */
    const char *title; /* one line shown above the menu */
    const kit_command *commands;
    int count;
    /* Fills the model by walking the structure (model/model.h); every view,
     * the picture, DOT and JSON, is drawn from it. */
    void (*describe)(kit_model *m);
    /* Lines the picture adds below the model's (may be null). */
    void (*more)(FILE *out, const kit_model *m);
    void (*release)(void); /* release everything; the structure is empty again */
    const char *traces;    /* what trace on shows, or null: the structure has no traces */
} kit_driver;

/* Options every driver accepts; set by kit_main before the first command. */
extern int kit_tracing; /* trace on|off */
/* kit_addresses and kit_color, which the pictures read: render/render.h. */

/* The structure as the driver describes it now (the session's model). */
const kit_model *kit_describe(const kit_driver *driver);
/* The session's model as kit_describe filled it last. */
const kit_model *kit_described(void);
/* Draws the structure: the model's picture and the driver's own lines. */
void kit_show(const kit_driver *driver, FILE *out);

/* Runs the playground for one driver; returns the process exit status. */
int kit_main(const kit_driver *driver, int argc, char **argv);

/* Prints one refusal line for the running command ("CMD: WHAT") and marks
 * the run as refused; returns KIT_REFUSED. */
int kit_refuse(const char *what);

/* Prints "\nNAME returned VALUE" (the operation's own output stays above). */
void kit_print_result(const char *name, long long value);

/* 1 when cmd's operation reads values at its own prompt (its help says "typed"). */
int kit_reads_values(const kit_command *cmd);

/* --- call traces ---------------------------------------------------------- */

/* An interposed operation calls kit_trace_enter with its own name before it
 * hands on to the library, and kit_trace_leave after. With trace on, every
 * call made from inside another watched call is noted ("insert_middle ->
 * node_count"); kit_main prints them after the operation's output as one
 * line "calls: ...". */
void kit_trace_enter(const char *name);
void kit_trace_leave(void);
void kit_trace_print(FILE *out);

/* trace on|off: sets kit_tracing and prints one line saying what the
 * traces show, or that the driver has none. */
void kit_trace_switch(const kit_driver *driver, const char *state);

#ifdef __cplusplus
}
#endif

#endif /* KIT_SESSION_H */
