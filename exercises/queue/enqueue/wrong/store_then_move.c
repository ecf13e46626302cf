/* A wrong enqueue: the value goes into the slot of the current rear, then
 * rear moves on: the newest element is overwritten and the new rear slot
 * holds whatever was there.
 *
 * Fails: enqueue 77 into a queue of 1 element (front at slot 0, rear at slot 0)
 */
#include <queue/cqueue.h>

int enqueue(CQueue *q, int value)
{
    if (isFull(q))
        return 0;
    if (isEmpty(q)) {
        q->frontIndex = 0;
        q->rearIndex = 0;
        q->items[0] = value;
        return 1;
    }
    q->items[q->rearIndex] = value;
    q->rearIndex = (q->rearIndex + 1) % CQ_SIZE;
    return 1;
}
