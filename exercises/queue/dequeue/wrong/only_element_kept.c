/* A wrong dequeue: removing the only element moves front past rear instead
 * of emptying the record, so the queue looks full.
 *
 * Fails: dequeue from a queue of 1 element (front at slot 0, rear at slot 0)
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
    int value = q->items[q->frontIndex];
    q->frontIndex = (q->frontIndex + 1) % CQ_SIZE;
    if (status != NULL)
        *status = 1;
    return value;
}
