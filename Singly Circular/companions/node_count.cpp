/* Companion: called by the edition's modules, not part of the edition. */
#include <scll.h>

/* The ring algorithm itself lives in shared_ring/include/ring_ops.h: this
 * edition and csll are one ring with one set of rules and messages, so both
 * call the same code and cannot drift apart. */
#include <ring_ops.h>

/* Number of nodes of the ring; 0 and "Linked List is empty" for the empty list. */
int node_count(scll *head) {
    return ring::count(head);
}
