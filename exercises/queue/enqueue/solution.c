/* queue/enqueue: write enqueue here, then grade it:
 *
 *     dist/bin/grade queue/enqueue solution.c
 *
 * README.md beside this file says what enqueue must do. */
#include <queue/cqueue.h>

int enqueue(CQueue *q, int value)
{
    /* Your code here: store value behind the newest element and return 1,
     * or return 0 when all ten slots are taken. */
    (void)q;
    (void)value;
    return 0;
}
