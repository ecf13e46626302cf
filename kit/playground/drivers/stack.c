/*
 * Playground driver for the stack: the display module stack_display with the
 * small stack operations it is linked with (push, pop, peek, isEmpty).
 * The driver owns the record and starts it empty (top -1).
 */
#include "driver_commands.h"
#include "stack.h"

static Stack stack = {{0}, -1};

static void draw(FILE *out) {
    kit_draw_stack(out, "s", stack.top, stack.items);
}

/* DOT: one node per element from the bottom up, each pointing at the one
 * above it, and top pointing at the top element. */
static void dot(FILE *out) {
    fputs("digraph \"s\" {\n  rankdir=BT;\n  node [shape=box];\n", out);
    for (int i = 0; i <= stack.top && i < STACK_SIZE; i++) {
        fprintf(out, "  e%d [label=\"%d\"];\n", i, stack.items[i]);
        if (i > 0)
            fprintf(out, "  e%d -> e%d;\n", i - 1, i);
    }
    if (stack.top >= 0)
        fprintf(out, "  top [shape=plaintext];\n  top -> e%d;\n", stack.top);
    fputs("}\n", out);
}

static void release(void) {
    stack.top = -1;
}

RESULT(push, push(&stack, ARG(0)))

RESULT_STATUS(pop, pop(&stack, &status))

RESULT(peek, peek(&stack))

COMMAND(stack_display, stack_display(&stack))

static const kit_command commands[] = {
    OP(push, "VALUE", "put VALUE on top (1 stored, 0 full)"),
    OP(pop, "", "remove and return the top element"),
    OP(peek, "", "the top element (0 when empty)"),
    OP(stack_display, "", "the module's own printout of the stack"),
};

PLAYGROUND_MAIN(
    "stack", "stack: a stack of integers (stack_display module); the playground keeps the record")
