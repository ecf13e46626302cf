/* Companion: called by the edition's modules, not part of the edition. */
#include <scll.h>

/* The ring algorithm itself lives in shared_ring/include/ring_ops.h: this
 * edition and csll are one ring with one set of rules and messages, so both
 * call the same code and cannot drift apart. */
#include <ring_ops.h>

/* Removes the last node; the node before it links to the head. "\nLinked List
 * Is empty" for the empty list. */
scll *delete_end(scll *head) {
    return ring::remove_last(head);
}
