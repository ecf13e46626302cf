#include <scll.h>

/* The ring algorithm itself lives in shared_ring/include/ring_ops.h: this
 * edition and csll are one ring with one set of rules and messages, so both
 * call the same code and cannot drift apart. */
#include <ring_ops.h>

/* Removes the node before the first node holding num, the values examined
 * from position 2 on and the head's last: a match at position 2 removes the
 * head, a match in the head removes the last node. "\nNumber is Not Found In
 * Linked List" (a line) when no node holds num, "\nList Is empty" for the
 * empty list. */
scll *delete_before_num_pos(scll *head, int num) {
    return ring::remove_before_value(head, num);
}
