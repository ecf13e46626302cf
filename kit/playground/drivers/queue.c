/*
 * Playground driver for libcqueue, the circular queue of ten slots.
 * The driver owns the record and starts it empty (both indexes -1).
 */
#include "cqueue.h"
#include "driver_commands.h"

static CQueue queue = {{0}, -1, -1};

static void describe(kit_model *m) {
    kit_model_queue(m, "q", queue.frontIndex, queue.rearIndex, queue.items);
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
