#include <scll.h>

/* The ring algorithm itself lives in shared_ring/include/ring_ops.h: this
 * edition and csll are one ring with one set of rules and messages, so both
 * call the same code and cannot drift apart. */
#include <ring_ops.h>

/* Removes the node after the first node holding num. Refuses with "\nNumber is
 * Not Found In Linked List" when no node holds num, and with "\nDeletion Not
 * Possible Becasue Given Number is In last Node" when the match is the last
 * node (both lines); "\nList Is empty" for the empty list. */
scll *delete_after_num_pos(scll *head, int num) {
    return ring::remove_after_value(head, num);
}
