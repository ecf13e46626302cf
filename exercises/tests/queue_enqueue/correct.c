/* enqueue written from its contract: ten slots, the empty queue as -1/-1,
 * a refusal when all ten are taken. */
#include <queue/cqueue.h>

int enqueue(CQueue *q, int value)
{
    int count;

    if (q->frontIndex == -1 && q->rearIndex == -1) {
        q->frontIndex = 0;
        q->rearIndex = 0;
        q->items[0] = value;
        return 1;
    }
    count = (q->rearIndex - q->frontIndex + CQ_SIZE) % CQ_SIZE + 1;
    if (count == CQ_SIZE)
        return 0;
    q->rearIndex = (q->rearIndex + 1) % CQ_SIZE;
    q->items[q->rearIndex] = value;
    return 1;
}
