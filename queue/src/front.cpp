/*
 * Reads the oldest element in place; 0 can also be stored data.
 */
#include <cqueue.h>

int front(const CQueue *q) {
    return isEmpty(q) ? 0 : q->items[q->frontIndex];
}
