/* A wrong dequeue: front moves on without wrapping, so after slot 9 it
 * points past the ten slots.
 *
 * Fails: dequeue from a queue of 2 elements (front at slot 9, rear at slot 0)
 * Fails: dequeue everything from a queue that wrapped past slot 9
 */
#include <stddef.h>

#include <queue/cqueue.h>

int dequeue(CQueue *q, int *status)
{
    if (isEmpty(q)) {
        if (status != NULL)
            *status = 0;
        return 0;
    }
    int value = q->items[q->frontIndex];
    if (q->frontIndex == q->rearIndex) {
        q->frontIndex = -1;
        q->rearIndex = -1;
    } else {
        q->frontIndex = q->frontIndex + 1;
    }
    if (status != NULL)
        *status = 1;
    return value;
}
