#include <scll.h>

/* The ring algorithm itself lives in shared_ring/include/ring_ops.h: this
 * edition and csll are one ring with one set of rules and messages, so both
 * call the same code and cannot drift apart. */
#include <ring_ops.h>

/* Removes the node at pos when it is neither the head nor the last node,
 * 2 <= pos <= count - 1. "\nYour Position Is wrong" for any other pos (1
 * included), "\nList Is empty" for the empty list. */
scll *delete_insert_before_n_pos(scll *head, int pos) {
    return ring::remove_inner(head, pos);
}
