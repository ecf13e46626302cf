/*
 * The playground kit: what every driver shares.
 *
 * A driver describes its structure with a table of commands (the exported
 * operations it offers, each with its arguments and a one-line description)
 * and three callbacks: draw the structure, write it as Graphviz, release it.
 * kit_main() does the rest: it reads commands from a terminal (numbered menu,
 * prompts) or from a script (one command per line), parses and checks the
 * integer arguments, runs the command and draws the structure after it.
 *
 * The drawing helpers below print the pictures defined in
 * kit/pictures/README.md, from plain arrays that the driver fills by walking
 * its own structure, so one helper serves every node layout.
 */
#ifndef KIT_H
#define KIT_H

#include <stdio.h>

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
    void (*draw)(FILE *out); /* the picture of the structure, ending in a line break */
    void (*dot)(FILE *out);  /* the structure as a Graphviz digraph */
    void (*release)(void);   /* release everything; the structure is empty again */
    const char *traces;      /* what trace on shows, or null: the structure has no traces */
} kit_driver;

/* Options every driver accepts; set by kit_main before the first command. */
extern int kit_tracing;   /* trace on|off */
extern int kit_addresses; /* --addresses: list pictures show node addresses */
extern int kit_color;     /* colour: terminal output and no --no-color */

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

/* --- reading and parsing ------------------------------------------------- */

enum { KIT_LINE_MAX = 1024, KIT_MAX_WORDS = 100 };

/* Reads one line from in into line (without its line break), with what
 * follows a '#' removed. Returns 1 for a line, 0 at end of input, -1 for a
 * line longer than KIT_LINE_MAX - 1 characters (the rest of it is skipped). */
int kit_read_line(FILE *in, char *line);

/* Scripts: stdin becomes a stream that hands out one line at a time, so the
 * lines an operation reads are known. kit_typed_start before the operation,
 * kit_typed_print after it prints them as "  typed> LINE". */
void kit_watch_script_input(void);
void kit_typed_start(void);
void kit_typed_print(FILE *out);

/* Terminals: command lines read through libedit (line editing, history,
 * completion of the driver's command names). kit_editor_start once;
 * kit_editor_read shows prompt and returns as kit_read_line does;
 * kit_editor_after_operation drops what an operation left unread of the
 * line typed at its own prompt; kit_editor_stop at the end. */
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

/* --- pictures ------------------------------------------------------------- */

/* One element of a list picture, as the driver found it. */
typedef struct kit_item {
    int value;
    const void *address; /* the node (for --addresses) */
    const void *next;    /* its links (for --addresses and DOT) */
    const void *prev;
} kit_item;

typedef enum kit_list_kind {
    KIT_LIST, /* LABEL -> [1] -> [5] -> NULL */
    KIT_RING, /* LABEL -> [1] -> [5] -> back to [1] */
    KIT_DCLL, /* LABEL -> [1] <-> [5] <-> back to [1] */
    KIT_DLIST /* LABEL: NULL <- [a] <-> [b] -> NULL */
} kit_list_kind;

/* Draws a list of n items (n may be 0) on one line. */
void kit_draw_list(FILE *out, const char *label, kit_list_kind kind, const kit_item *items, int n);

/* How a driver's nodes link: the next node (null at the end), the previous
 * one (the member is null for singly linked nodes), and the value. */
typedef struct kit_links {
    const void *(*next)(const void *node);
    const void *(*prev)(const void *node);
    int (*value)(const void *node);
} kit_links;

enum { KIT_WALK_MAX = 1000000 }; /* a guard against a broken list that never ends */

/* The nodes from first on, to a null link or back to first (see collect_list.c). */
kit_item *kit_collect(const void *first, const kit_links *links, int *count);
/* Collects and draws, or writes as DOT, or releases with free(), a list. */
void kit_show_list(FILE *out, const char *label, kit_list_kind kind, const void *first,
                   const kit_links *links);
void kit_show_list_dot(FILE *out, const char *label, kit_list_kind kind, const void *first,
                       const kit_links *links);
void kit_release_list(const void *first, const kit_links *links);

/* The circular queue: ten slots, front and rear indexes. */
void kit_draw_queue(FILE *out, const char *label, int front, int rear, const int *items);

/* The stack from its bottom up to index top. */
void kit_draw_stack(FILE *out, const char *label, int top, const int *items);

/* A 32-bit word in hex and in binary grouped by 4, and under it, when mask
 * is not 0, a line marking the bits of mask with '^'. */
void kit_draw_word(FILE *out, const char *label, unsigned word, unsigned mask);

/* A tree in pre-order: node i has key, colour and the indexes of its
 * children (-1 when missing); node 0 is the root. */
typedef struct kit_tree_node {
    int key;
    int color; /* 1 red, 0 black, anything else shown as ? */
    int left, right;
} kit_tree_node;

/* Draws the tree lines, without and with the verdict line (kit_check_tree). */
void kit_draw_tree_lines(FILE *out, const char *label, const kit_tree_node *nodes, int n);
void kit_draw_tree(FILE *out, const char *label, const kit_tree_node *nodes, int n);

/* Writes the verdict on the red-black rules into verdict ("red-black rules
 * hold" or the first broken rule); returns 1 when the rules hold. */
int kit_check_tree(const kit_tree_node *nodes, int n, char *verdict, int verdict_size);

/* --- Graphviz -------------------------------------------------------------- */

void kit_dot_list(FILE *out, const char *label, kit_list_kind kind, const kit_item *items, int n);
void kit_dot_tree(FILE *out, const char *label, const kit_tree_node *nodes, int n);

/* Writes the driver's structure to path: DOT text, or, for a name ending in
 * .svg or .png, the picture rendered by Graphviz's dot. Returns 1 on success. */
int kit_write_dot(const kit_driver *driver, const char *path);

#ifdef __cplusplus
}
#endif

#endif /* KIT_H */
