// Companion: called by the edition's modules, not part of the edition.
#include <scll.h>

// The algorithm lives in shared_ring/include/ring_ops.h, shared with csll.
#include <ring_ops.h>

// Number of nodes of the ring; 0 and "Linked List is empty" for the empty list.
int node_count(scll *head) {
    return ring::count(head);
}
