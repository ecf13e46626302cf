/* A wrong dequeue: it stores into the status word without asking whether
 * the caller gave one (status may be null).
 *
 * Fails: dequeue with a null status from a queue of 1 element, then from the empty queue
 */
#include <queue/cqueue.h>

int dequeue(CQueue *q, int *status)
{
    if (isEmpty(q)) {
        *status = 0;
        return 0;
    }
    int value = q->items[q->frontIndex];
    if (q->frontIndex % CQ_SIZE == q->rearIndex % CQ_SIZE) {
        q->frontIndex = -1;
        q->rearIndex = -1;
    } else {
        q->frontIndex = (q->frontIndex + 1) % CQ_SIZE;
    }
    *status = 1;
    return value;
}
