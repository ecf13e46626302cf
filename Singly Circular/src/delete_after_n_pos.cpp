#include <scll.h>

/* The ring algorithm itself lives in shared_ring/include/ring_ops.h: this
 * edition and csll are one ring with one set of rules and messages, so both
 * call the same code and cannot drift apart. */
#include <ring_ops.h>

/* Removes the node at pos + 1, 1 <= pos <= count - 1. "\nYour Position Is
 * wrong" for any other pos, "\nList Is empty" for the empty list. */
scll *delete_after_n_pos(scll *head, int pos) {
    return ring::remove_after_pos(head, pos);
}
