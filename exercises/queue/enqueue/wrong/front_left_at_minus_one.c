/* A wrong enqueue: the first element moves rear to slot 0 but leaves front
 * at -1, so the queue still looks empty.
 *
 * Fails: enqueue 77 into an empty queue
 */
#include <queue/cqueue.h>

int enqueue(CQueue *q, int value)
{
    if (isFull(q))
        return 0;
    q->rearIndex = (q->rearIndex + 1) % CQ_SIZE;
    q->items[q->rearIndex] = value;
    return 1;
}
