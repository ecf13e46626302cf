#include <scll.h>

// The algorithm lives in shared_ring/include/ring_ops.h, shared with csll.
#include <ring_ops.h>

// The node whose next is the head; null for the empty list.
scll *getlast_node(scll *head) {
    return ring::last_of(head);
}
