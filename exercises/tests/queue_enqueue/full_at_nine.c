/* enqueue that refuses once nine elements are held. */
#include <queue/cqueue.h>

int enqueue(CQueue *q, int value)
{
    if (q->frontIndex == -1) {
        q->frontIndex = 0;
        q->rearIndex = 0;
        q->items[0] = value;
        return 1;
    }
    if (size(q) >= CQ_SIZE - 1)
        return 0;
    q->rearIndex = (q->rearIndex + 1) % CQ_SIZE;
    q->items[q->rearIndex] = value;
    return 1;
}
