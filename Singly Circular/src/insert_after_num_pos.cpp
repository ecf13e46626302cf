#include <scll.h>

/* The ring algorithm itself lives in shared_ring/include/ring_ops.h: this
 * edition and csll are one ring with one set of rules and messages, so both
 * call the same code and cannot drift apart. */
#include <ring_ops.h>

/* New node (from create_node) goes just after the first node holding num;
 * after the last node it links to the head. "Your number Not Found In Linked
 * List" when no node holds num. */
scll *insert_after_num_pos(scll *head, int num) {
    return ring::insert_after_value(head, num);
}
