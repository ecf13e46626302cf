#include <cqueue.h>

// The slot after the newest is the oldest: every slot is taken. For an empty
// queue this compares 0 with -1 and so says "not full".
int isFull(const CQueue *q) {
    return (q->rearIndex + 1) % CQ_SIZE == q->frontIndex % CQ_SIZE;
}
