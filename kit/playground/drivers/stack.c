/*
 * Playground driver for the stack: the display module stack_display with the
 * small stack operations it is linked with (push, pop, peek, isEmpty).
 * The driver owns the record and starts it empty (top -1).
 */
#include "driver_commands.h"
#include "stack.h"

static Stack stack = {{0}, -1};

static void describe(kit_model *m) {
    kit_model_stack(m, "s", stack.top, stack.items, STACK_SIZE);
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
