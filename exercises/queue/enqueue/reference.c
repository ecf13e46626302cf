/* queue/enqueue, the reference: the ring's rear moves one slot on,
 * wrapping after slot 9; a full ring refuses. */
#include <queue/cqueue.h>

int enqueue(CQueue *q, int value)
{
    if (isFull(q))
        return 0;
    if (isEmpty(q)) {
        q->frontIndex = 0;
        q->rearIndex = 0;
    } else {
        q->rearIndex = (q->rearIndex + 1) % CQ_SIZE;
    }
    q->items[q->rearIndex] = value;
    return 1;
}
