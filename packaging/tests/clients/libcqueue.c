/*
 * Queues 4 and 5, dequeues once and prints "front 4, then size 1".
 */
#include <queue/cqueue.h>
#include <stdio.h>
int main(void) {
    CQueue q = {{0}, -1, -1};
    int status, first;
    enqueue(&q, 4);
    enqueue(&q, 5);
    first = dequeue(&q, &status);
    printf("front %d, then size %d\n", first, size(&q));
    return 0;
}
