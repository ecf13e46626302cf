/* The circular queue of libcqueue, shown by the cq_display_pic module. What
 * to notice: two indexes chase each other around ten slots, so the queue can
 * be full with its rear below its front; the display module is position
 * independent and takes isEmpty from the library it is linked with. */
#include <queue/cqueue.h>
#include <stdio.h>

static CQueue q = {{0}, -1, -1};

static void show(const char *what) {
    printf("%-22s front %2d rear %2d size %2d full %d", what, q.frontIndex, q.rearIndex, size(&q),
           isFull(&q));
    CQ_Display(&q);
}

int main(void) {
    int i, status;
    for (i = 1; i <= 10; ++i)
        enqueue(&q, i * 11);
    show("enqueue 11 .. 110");
    printf("enqueue 121 -> %d (full)\n", enqueue(&q, 121));
    for (i = 0; i < 3; ++i)
        dequeue(&q, &status);
    enqueue(&q, 121);
    enqueue(&q, 132);
    show("3 out, 121 and 132 in");
    do
        dequeue(&q, &status);
    while (status);
    show("drained");
    return 0;
}
