/*
 * Playground driver for libcqueue, the circular queue of ten slots.
 * The driver owns the record and starts it empty (both indexes -1).
 */
#include "cqueue.h"
#include "driver_commands.h"

static CQueue queue = {{0}, -1, -1};

static void draw(FILE *out) {
    kit_draw_queue(out, "q", queue.frontIndex, queue.rearIndex, queue.items);
}

/* DOT: one node per slot in a ring, the slots in use filled, and front and
 * rear pointing at their slots. */
static void dot(FILE *out) {
    fputs("digraph \"q\" {\n  node [shape=box];\n", out);
    for (int slot = 0; slot < CQ_SIZE; slot++) {
        int used =
            queue.frontIndex >= 0 && (queue.frontIndex <= queue.rearIndex
                                          ? slot >= queue.frontIndex && slot <= queue.rearIndex
                                          : slot >= queue.frontIndex || slot <= queue.rearIndex);
        if (used)
            fprintf(out, "  s%d [label=\"%d\", style=filled, fillcolor=lightblue];\n", slot,
                    queue.items[slot]);
        else
            fprintf(out, "  s%d [label=\" \"];\n", slot);
    }
    for (int slot = 0; slot < CQ_SIZE; slot++)
        fprintf(out, "  s%d -> s%d [style=dotted];\n", slot, (slot + 1) % CQ_SIZE);
    if (queue.frontIndex >= 0) {
        fprintf(out, "  front [shape=plaintext];\n  front -> s%d;\n", queue.frontIndex);
        fprintf(out, "  rear [shape=plaintext];\n  rear -> s%d;\n", queue.rearIndex);
    }
    fputs("}\n", out);
}

static void release(void) {
    queue.frontIndex = queue.rearIndex = -1;
}

RESULT(enqueue, enqueue(&queue, ARG(0)))

RESULT_STATUS(dequeue, dequeue(&queue, &status))

/* The queries that take the record and return an int. */
RESULT(front, front(&queue))
RESULT(rear, rear(&queue))
RESULT(size, size(&queue))
RESULT(isEmpty, isEmpty(&queue))
RESULT(isFull, isFull(&queue))

COMMAND(CQ_Display, CQ_Display(&queue))

static const kit_command commands[] = {
    OP(enqueue, "VALUE", "add VALUE behind the newest element (1 stored, 0 full)"),
    OP(dequeue, "", "remove and return the oldest element"),
    OP(front, "", "the oldest element (0 when empty)"),
    OP(rear, "", "the newest element (0 when empty)"),
    OP(size, "", "the number of elements"),
    OP(isEmpty, "", "1 when the queue holds nothing"),
    OP(isFull, "", "1 when all ten slots are taken"),
    OP(CQ_Display, "", "the library's own printout of the queue"),
};

PLAYGROUND_MAIN(
    "queue", "queue: a circular queue of ten slots (libcqueue.so); the playground keeps the record")
