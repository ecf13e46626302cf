# shellcheck shell=bash disable=SC2154 # work, cc32, run32: tour.sh and tour_lib.bash
# the circular queue of ten slots, and the stack display
# A C driver fills, wraps and drains a libcqueue queue, printing it with the
# cq_display_pic module (which takes isEmpty from the library); a second one
# drives the stack display with the stack companions (i386).
tour_work queue
write_source "$work/queue.c" <<'C'
#include <stdio.h>
#include <cqueue.h>
static CQueue q = {{0}, -1, -1};
static void show(const char *what) {
    printf("%-22s front %2d rear %2d size %2d full %d", what, q.frontIndex, q.rearIndex,
           size(&q), isFull(&q));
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
    enqueue(&q, 121), enqueue(&q, 132);
    show("3 out, 121 and 132 in");
    while (dequeue(&q, &status), status)
        ;
    show("drained");
    return 0;
}
C
run "${cc32[@]}" -no-pie -Idist/include/queue -Idist/include "$work/queue.c" dist/obj/cq_display_pic.o \
    -Ldist/lib -l:libcqueue.so -Wl,-rpath,dist/lib -o "$work/queue"
run "${run32[@]}" "$work/queue"
write_source "$work/stack.c" <<'C'
#include <stack.h>
int main(void) {
    static Stack s = {{0}, -1};
    stack_display(&s);
    push(&s, 7), push(&s, -3), push(&s, 42);
    stack_display(&s);
    return 0;
}
C
for unit in isEmpty push; do
    companion 32 "queue/companions/$unit.cpp" "$work" -Idist/include/queue -Idist/include
done
run "${cc32[@]}" -no-pie "$work/stack.c" -Idist/include/queue -Idist/include \
    dist/obj/stack_display_unit.o "$work/isEmpty.o" "$work/push.o" -o "$work/stack"
run "${run32[@]}" "$work/stack"
notice "after 3 out and 2 in, rear (1) is below front (3): the indexes wrap past slot 9"
