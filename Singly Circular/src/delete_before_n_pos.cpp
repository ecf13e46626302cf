#include <scll.h>

// The algorithm lives in shared_ring/include/ring_ops.h, shared with csll.
#include <ring_ops.h>

// Removes the node at pos when it is neither the head nor the last node,
// 2 <= pos <= count - 1. "\nYour Position Is wrong" for any other pos (1
// included), "\nList Is empty" for the empty list.
scll *delete_insert_before_n_pos(scll *head, int pos) {
    return ring::remove_inner(head, pos);
}
