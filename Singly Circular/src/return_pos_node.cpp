#include <scll.h>

/* The ring algorithm itself lives in shared_ring/include/ring_ops.h: this
 * edition and csll are one ring with one set of rules and messages, so both
 * call the same code and cannot drift apart. */
#include <ring_ops.h>

/* Node at pos: pos <= 1 gives the head, past the count the walk goes around
 * the ring. Null for the empty list, whatever pos. */
scll *return_pos_node(scll *head, int pos) {
    return ring::node_at(head, pos);
}
