#include <scll.h>

/* The ring algorithm itself lives in shared_ring/include/ring_ops.h: this
 * edition and csll are one ring with one set of rules and messages, so both
 * call the same code and cannot drift apart. */
#include <ring_ops.h>

/* Removes the second-to-last node: the head of a two-node ring, which then
 * keeps its other node alone; a one-node ring stays as it is. "\nLinked List
 * Is Empty" (a line) for the empty list. */
scll *delete_penultimate_node(scll *head) {
    return ring::remove_penultimate(head);
}
