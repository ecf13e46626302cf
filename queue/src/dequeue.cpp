/*
 * Removes by moving frontIndex alone; the slot keeps its old value.
 */
#include <cqueue.h>

int dequeue(CQueue *q, int *status) {
    int ok = !isEmpty(q);
    int value = 0;

    if (ok) {
        value = q->items[q->frontIndex];
        // Stepping past the only element would leave the indexes as isFull expects them.
        if (q->frontIndex % CQ_SIZE == q->rearIndex % CQ_SIZE)
            q->frontIndex = q->rearIndex = -1; // that was the only element
        else
            q->frontIndex = (q->frontIndex + 1) % CQ_SIZE;
    }
    if (status)
        *status = ok;
    return value;
}
