#include <scll.h>

// The algorithm lives in shared_ring/include/ring_ops.h, shared with csll.
#include <ring_ops.h>

// Removes the head; the last node links to the new head. "\nList Is Empty" for
// the empty list.
scll *delete_begin(scll *head) {
    return ring::remove_first(head);
}
