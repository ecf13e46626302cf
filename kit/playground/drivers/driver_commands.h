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

/* head = NAME(head) */
#define HEAD_COMMAND(name)                                                                         \
    static int run_##name(const long long *v, int n) {                                             \
        (void)v;                                                                                   \
        (void)n;                                                                                   \
        head = name(head);                                                                         \
        return KIT_DONE;                                                                           \
    }

/* head = NAME(head, ARG) */
#define HEAD_INT_COMMAND(name)                                                                     \
    static int run_##name(const long long *v, int n) {                                             \
        (void)n;                                                                                   \
        head = name(head, (int)v[0]);                                                              \
        return KIT_DONE;                                                                           \
    }

/* NAME(head) returning an int, printed as "NAME returned N" */
#define HEAD_QUERY(name)                                                                           \
    static int run_##name(const long long *v, int n) {                                             \
        (void)v;                                                                                   \
        (void)n;                                                                                   \
        kit_print_result(#name, name(head));                                                       \
        return KIT_DONE;                                                                           \
    }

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

/* The picture, the DOT output and the release of a list of NODEs held by
 * `head` (nodes with data and next; prev_of names the function giving a
 * node's prev link, or is NULL). */
#define LIST_PICTURES(kind, prev_of)                                                               \
    static const void *next_of(const void *n) {                                                    \
        return ((const NODE *)n)->next;                                                            \
    }                                                                                              \
    static int value_of(const void *n) {                                                           \
        return ((const NODE *)n)->data;                                                            \
    }                                                                                              \
    static const kit_links links = {next_of, prev_of, value_of};                                   \
    static void draw(FILE *out) {                                                                  \
        kit_show_list(out, "head", kind, head, &links);                                            \
    }                                                                                              \
    static void dot(FILE *out) {                                                                   \
        kit_show_list_dot(out, "head", kind, head, &links);                                        \
    }                                                                                              \
    static void release(void) {                                                                    \
        kit_release_list(head, &links);                                                            \
        head = NULL;                                                                               \
    }

/* The driver record of the table `commands` and the program's main;
 * traces says what trace on shows (PLAYGROUND_MAIN: no traces). */
#define PLAYGROUND_MAIN(name, title) PLAYGROUND_MAIN_TRACED(name, title, NULL)
#define PLAYGROUND_MAIN_TRACED(name, title, traces)                                                \
    static const kit_driver driver = {name, title, commands, TABLE_SIZE(commands),                 \
                                      draw, dot,   release,  traces};                              \
    int main(int argc, char **argv) {                                                              \
        return kit_main(&driver, argc, argv);                                                      \
    }

#endif /* DRIVER_COMMANDS_H */
