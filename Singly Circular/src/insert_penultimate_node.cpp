#include <scll.h>

// The algorithm lives in shared_ring/include/ring_ops.h, shared with csll.
#include <ring_ops.h>

// New node (from create_node) becomes the second-to-last node; in a one-node
// ring it goes in front (insert_begin). "\nLinked List Is Empty" (a line) for
// the empty list.
scll *insert_penultimate_node(scll *head) {
    return ring::insert_penultimate(head, insert_begin);
}
