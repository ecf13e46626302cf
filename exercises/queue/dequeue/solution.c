/* queue/dequeue: write dequeue here, then grade it:
 *
 *     dist/bin/grade queue/dequeue solution.c
 *
 * README.md beside this file says what dequeue must do. */
#include <queue/cqueue.h>

int dequeue(CQueue *q, int *status)
{
    /* Your code here: remove the oldest element and return it, setting
     * *status to 1; on an empty queue return 0 and set *status to 0. */
    (void)q;
    (void)status;
    return 0;
}
