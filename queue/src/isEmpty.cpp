/*
 * Needs both indexes at -1, as dequeue leaves them after the last element.
 */
#include <cqueue.h>

int isEmpty(const CQueue *q) {
    return q->frontIndex == -1 && q->rearIndex == -1;
}
