/* Companion: called by the edition's modules, not part of the edition. */
#include <scll.h>

/* The ring algorithm itself lives in shared_ring/include/ring_ops.h: this
 * edition and csll are one ring with one set of rules and messages, so both
 * call the same code and cannot drift apart. */
#include <ring_ops.h>

/* A new node from create_node becomes the head and the last node links to it;
 * returns the new head, or head unchanged when create_node fails. */
scll *insert_begin(scll *head) {
    return ring::insert_at_seam(head, true);
}
