// libcqueue: a queue of 32-bit signed integers kept in a fixed ring of
// CQ_SIZE slots.
//
// The caller owns the CQueue record and sets frontIndex and rearIndex to -1
// before its first use (there is no initialising operation); the library keeps
// no state and allocates nothing. An empty queue has both indexes -1, any
// other queue both indexes in 0 .. CQ_SIZE-1, its elements running from
// frontIndex forward to rearIndex and wrapping from the last slot to slot 0.
//
// Index arithmetic is "add one, then the signed remainder by CQ_SIZE", so
// -1 stays -1 under the remainder.
//
// The stack of <stack.h> has an isEmpty of its own with another signature;
// include only one of the two headers in a translation unit.
#ifndef CQUEUE_H
#define CQUEUE_H

#include <collection_api.h>

#define CQ_SIZE 10

typedef struct CQueue {
    int items[CQ_SIZE];
    int frontIndex;
    int rearIndex;
} CQueue;

COLLECTION_BEGIN_DECLS

// 1 if the queue holds no element (both indexes -1), else 0.
COLLECTION_API int isEmpty(const CQueue *q);

// 1 if all CQ_SIZE slots are taken, else 0; an empty queue is not full.
COLLECTION_API int isFull(const CQueue *q);

// Appends value behind the newest element. Returns 1 when stored, 0 when the
// queue was full (nothing changes).
COLLECTION_API int enqueue(CQueue *q, int value);

// Removes the oldest element and returns it, setting *status to 1. On an empty
// queue returns 0 and sets *status to 0. status may be null. Removing the only
// element returns the record to (-1, -1).
COLLECTION_API int dequeue(CQueue *q, int *status);

// The oldest element, or 0 when the queue is empty.
COLLECTION_API int front(const CQueue *q);

// The newest element, or 0 when the queue is empty.
COLLECTION_API int rear(const CQueue *q);

// The number of elements, 0 to CQ_SIZE.
COLLECTION_API int size(const CQueue *q);

// Prints the elements oldest first, each as "%d\t", under a heading line, or
// the underflow line when the queue is empty.
COLLECTION_API void CQ_Display(const CQueue *q);

COLLECTION_END_DECLS

#endif // CQUEUE_H
