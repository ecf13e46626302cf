/* A wrong enqueue: it counts a queue of nine elements as full, keeping one
 * slot free (the other common way to tell full from empty, but not this
 * queue's: all ten slots are usable).
 *
 * Fails: enqueue 77 into a queue of 9 elements (front at slot 0, rear at slot 8)
 * Fails: enqueue 77 into a queue of 9 elements (front at slot 3, rear at slot 1)
 */
#include <queue/cqueue.h>

int enqueue(CQueue *q, int value)
{
    if (!isEmpty(q) && (q->rearIndex + 2) % CQ_SIZE == q->frontIndex % CQ_SIZE)
        return 0;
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
