/* A wrong dequeue: it takes the newest element from the rear, as a stack's
 * pop would, instead of the oldest from the front.
 *
 * Fails: dequeue from a queue of 9 elements (front at slot 0, rear at slot 8)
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
    int value = q->items[q->rearIndex];
    if (q->frontIndex == q->rearIndex) {
        q->frontIndex = -1;
        q->rearIndex = -1;
    } else {
        q->rearIndex = (q->rearIndex + CQ_SIZE - 1) % CQ_SIZE;
    }
    if (status != NULL)
        *status = 1;
    return value;
}
