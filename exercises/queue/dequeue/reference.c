/* queue/dequeue, the reference: the ring's front moves one slot on,
 * wrapping after slot 9; the last element leaves the record empty. */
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
    if (q->frontIndex % CQ_SIZE == q->rearIndex % CQ_SIZE) {
        q->frontIndex = -1;
        q->rearIndex = -1;
    } else {
        q->frontIndex = (q->frontIndex + 1) % CQ_SIZE;
    }
    if (status != NULL)
        *status = 1;
    return value;
}
