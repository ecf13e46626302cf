#include <cqueue.h>

int size(const CQueue *q) {
    if (isEmpty(q))
        return 0;
    if (q->rearIndex >= q->frontIndex)
        return q->rearIndex % CQ_SIZE - q->frontIndex % CQ_SIZE + 1;
    // The elements wrap past the last slot: all slots less the free gap.
    return q->rearIndex - q->frontIndex + CQ_SIZE + 1;
}
