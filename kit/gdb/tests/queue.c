// A circular queue (cqueue.h) set field by field from the arguments:
// frontIndex, rearIndex, then the ten items.
#include <cqueue.h>

#include "fixture.h"

int main(int argc, char **argv) {
    CQueue q = {{0}, -1, -1};
    if (argc > 1) {
        q.frontIndex = (int)number_arg(argv[1]);
    }
    if (argc > 2) {
        q.rearIndex = (int)number_arg(argv[2]);
    }
    for (int i = 3; i < argc && i - 3 < CQ_SIZE; i++) {
        q.items[i - 3] = (int)number_arg(argv[i]);
    }
    CQueue *qp = &q;
    (void)qp;

    drawn_here();
    return 0;
}
