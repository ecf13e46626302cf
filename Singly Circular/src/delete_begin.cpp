#include <scll.h>

/* The ring algorithm itself lives in shared_ring/include/ring_ops.h: this
 * edition and csll are one ring with one set of rules and messages, so both
 * call the same code and cannot drift apart. */
#include <ring_ops.h>

/* Removes the head; the last node links to the new head. "\nList Is Empty" for
 * the empty list. */
scll *delete_begin(scll *head) {
    return ring::remove_first(head);
}
