#include <scll.h>

/* The ring algorithm itself lives in shared_ring/include/ring_ops.h: this
 * edition and csll are one ring with one set of rules and messages, so both
 * call the same code and cannot drift apart. */
#include <ring_ops.h>

/* Removes the node at pos, 1 <= pos <= count (the head through delete_begin,
 * the last node through delete_end). "\nYour Position Is wrong" for any other
 * pos, "\nList Is empty" for the empty list. */
scll *delete_n_pos(scll *head, int pos) {
    return ring::remove_at(head, pos);
}
