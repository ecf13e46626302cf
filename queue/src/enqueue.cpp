/*
 * Moves rearIndex first, then writes its slot; a full ring is refused before either index changes.
 */
#include <cqueue.h>

int enqueue(CQueue *q, int value) {
    if (isFull(q))
        return 0;
    if (isEmpty(q)) {
        // (-1, -1) -> (0, 0): the first element goes to slot 0.
        ++q->frontIndex;
        ++q->rearIndex;
    } else {
        q->rearIndex = (q->rearIndex + 1) % CQ_SIZE;
    }
    q->items[q->rearIndex] = value;
    return 1;
}
