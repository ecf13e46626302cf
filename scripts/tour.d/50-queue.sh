#!/usr/bin/env bash
# Queue and stack: a C driver fills, wraps and drains a queue of libcqueue,
# printing it with the cq_display_pic module (which takes isEmpty from the
# library); a second one drives the stack display with the stack companions.
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat > "$work/queue.c" <<'C'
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
cat > "$work/stack.c" <<'C'
#include <stack.h>
int main(void) {
    static Stack s = {{0}, -1};
    stack_display(&s);
    push(&s, 7), push(&s, -3), push(&s, 42);
    stack_display(&s);
    return 0;
}
C
echo "circular queue (libcqueue.so + cq_display_pic.o, i386):"
$CC32 -no-pie -I"$DIST/include/queue" -I"$DIST/include" "$work/queue.c" "$DIST/obj/cq_display_pic.o" \
    -L"$DIST/lib" -l:libcqueue.so -Wl,-rpath,"$DIST/lib" -o "$work/queue"
$RUN32 "$work/queue"
echo "stack display (stack_display_unit.o + the stack companions, i386):"
for unit in isEmpty push; do
    $CC32 -c -fno-exceptions -I"$DIST/include/queue" -I"$DIST/include" \
        "queue/companions/$unit.cpp" -o "$work/$unit.o"
done
$CC32 -no-pie "$work/stack.c" -I"$DIST/include/queue" -I"$DIST/include" \
    "$DIST/obj/stack_display_unit.o" "$work/isEmpty.o" "$work/push.o" -o "$work/stack"
$RUN32 "$work/stack"
