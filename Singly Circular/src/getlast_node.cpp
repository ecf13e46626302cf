#include <scll.h>

/* The ring algorithm itself lives in shared_ring/include/ring_ops.h: this
 * edition and csll are one ring with one set of rules and messages, so both
 * call the same code and cannot drift apart. */
#include <ring_ops.h>

/* The node whose next is the head; null for the empty list. */
scll *getlast_node(scll *head) {
    return ring::last_of(head);
}
