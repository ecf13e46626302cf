#include <scll.h>

/* The ring algorithm itself lives in shared_ring/include/ring_ops.h: this
 * edition and csll are one ring with one set of rules and messages, so both
 * call the same code and cannot drift apart. */
#include <ring_ops.h>

/* New node (from create_node) goes just before the first node holding num,
 * found in one lap from the head; before the head it becomes the head
 * (insert_begin). "Your number Not Found In Linked List" when no node holds num. */
scll *insert_before_num_pos(scll *head, int num) {
    return ring::insert_before_value<insert_begin>(head, num);
}
