/*
 * Tests for empty first, so rearIndex -1 is not used as a subscript.
 */
#include <cqueue.h>

int rear(const CQueue *q) {
    return isEmpty(q) ? 0 : q->items[q->rearIndex];
}
