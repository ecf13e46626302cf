/*
 * Prints the ring oldest first without changing it, as one run of slots or, once wrapped, as two.
 */
#include <cqueue.h>
#include <cstdio>

namespace {
void print_slots(const CQueue *q, int from, int to) {
    for (int i = from; i <= to; ++i)
        std::printf("%d\t", q->items[i]);
}
} // namespace

void CQ_Display(const CQueue *q) {
    if (isEmpty(q)) {
        std::puts("\nQueue Underflow!");
        return;
    }
    std::puts("\nContents of Queue: ");
    if (q->rearIndex >= q->frontIndex) {
        print_slots(q, q->frontIndex, q->rearIndex);
    } else {
        // With front 9 and rear 0, slot 9 prints first, then slot 0.
        print_slots(q, q->frontIndex, CQ_SIZE - 1);
        print_slots(q, 0, q->rearIndex);
    }
    std::putchar('\n');
}
