/* A wrong enqueue: rear moves on without wrapping, so after slot 9 it
 * writes past the ten slots, into frontIndex.
 *
 * Fails: enqueue 77 into a queue of 1 element (front at slot 9, rear at slot 9)
 */
#include <queue/cqueue.h>

int enqueue(CQueue *q, int value)
{
    if (isFull(q))
        return 0;
    if (isEmpty(q))
        q->frontIndex = 0;
    q->rearIndex = q->rearIndex + 1;
    q->items[q->rearIndex] = value;
    return 1;
}
