/*
 * Command adapters shared by the drivers: each macro defines run_NAME, the
 * function of the command table that calls the operation NAME.
 *
 * Drivers of head-returning lists keep `static NODE *head;` and define NODE
 * as their node type before including this header.
 */
#ifndef DRIVER_COMMANDS_H
#define DRIVER_COMMANDS_H

#include "kit.h"

/* One row of the command table for run_NAME, with a 32-bit int range. */
#define OP(name, args, help)                                                                       \
    { #name, args, help, run_##name, 0, 0, 0, 1 }
#define TABLE_SIZE(table) ((int)(sizeof table / sizeof table[0]))

/* The adapters: run_NAME runs CALL, an expression of the checked arguments
 * v[0], v[1], ... (ARG(i) is v[i] as an int), then
 *   COMMAND: nothing more (the picture follows);
 *   RESULT:  prints the int CALL returns, "NAME returned N". */
#define ARG(i) ((int)v[i])
#define COMMAND(name, call)                                                                        \
    static int run_##name(const long long *v, int n) {                                             \
        (void)v;                                                                                   \
        (void)n;                                                                                   \
        call;                                                                                      \
        return KIT_DONE;                                                                           \
    }
#define RESULT(name, call) COMMAND(name, kit_print_result(#name, call))

/* An operation that also reports through a status variable:
 * "NAME returned V, status S" (CALL uses the local int status). */
#define RESULT_STATUS(name, call)                                                                  \
    static int run_##name(const long long *v, int n) {                                             \
        (void)v;                                                                                   \
        (void)n;                                                                                   \
        int status = 0;                                                                            \
        kit_print_result(#name, call);                                                             \
        printf(", status %d", status);                                                             \
        return KIT_DONE;                                                                           \
    }

/* The head-returning lists: head = NAME(head), head = NAME(head, ARG). */
#define HEAD_COMMAND(name) COMMAND(name, head = name(head))
#define HEAD_INT_COMMAND(name) COMMAND(name, head = name(head, ARG(0)))

/* NAME(head[, ARG]) returning a node, printed as "NAME returned [VALUE]" or NULL */
#define HEAD_NODE_QUERY(name, ...)                                                                 \
    static int run_##name(const long long *v, int n) {                                             \
        (void)v;                                                                                   \
        (void)n;                                                                                   \
        NODE *found = name(head __VA_ARGS__);                                                      \
        if (found)                                                                                 \
            printf("\n%s returned [%d]", #name, found->data);                                      \
        else                                                                                       \
            printf("\n%s returned NULL", #name);                                                   \
        return KIT_DONE;                                                                           \
    }

/* The link readers of a list of NODEs (nodes with data and next; PREV is
 * the name of the function giving a node's prev link, or NULL): `links`. */
#define LIST_LINKS(prev)                                                                           \
    static const void *next_of(const void *n) {                                                    \
        return ((const NODE *)n)->next;                                                            \
    }                                                                                              \
    static int value_of(const void *n) {                                                           \
        return ((const NODE *)n)->data;                                                            \
    }                                                                                              \
    static const kit_links links = {next_of, prev, value_of};

/* prev_of, the prev reader of doubly linked NODEs. */
#define PREV_READER                                                                                \
    static const void *prev_of(const void *n) {                                                    \
        return ((const NODE *)n)->prev;                                                            \
    }

/* The model and the release of a list of NODEs held by `head`. */
#define LIST_MODEL(kind, prev)                                                                     \
    LIST_LINKS(prev)                                                                               \
    static void describe(kit_model *m) {                                                           \
        kit_model_list(m, kind, "head", head, &links);                                             \
    }                                                                                              \
    static void release(void) {                                                                    \
        kit_release_list(head, &links);                                                            \
        head = NULL;                                                                               \
    }

/* The driver record of the table `commands` and the program's main. MORE
 * adds lines below the picture, TRACES says what trace on shows; either may
 * be NULL (PLAYGROUND_MAIN: neither; a driver without traces answers
 * trace on with a line saying so). */
#define PLAYGROUND_DRIVER(name, title, more, traces)                                               \
    static const kit_driver driver = {name,     title, commands, TABLE_SIZE(commands),             \
                                      describe, more,  release,  traces};                          \
    int main(int argc, char **argv) {                                                              \
        return kit_main(&driver, argc, argv);                                                      \
    }
#define PLAYGROUND_MAIN(name, title) PLAYGROUND_DRIVER(name, title, NULL, NULL)
#define PLAYGROUND_MAIN_MORE(name, title, more) PLAYGROUND_DRIVER(name, title, more, NULL)
#define PLAYGROUND_MAIN_TRACED(name, title, traces) PLAYGROUND_DRIVER(name, title, NULL, traces)

#endif /* DRIVER_COMMANDS_H */
