#include <scll.h>

// The algorithm lives in shared_ring/include/ring_ops.h, shared with csll.
#include <ring_ops.h>

// New node (from create_node) goes just before the first node holding num,
// found in one lap from the head; before the head it becomes the head
// (insert_begin). "Your number Not Found In Linked List" when no node holds num.
scll *insert_before_num_pos(scll *head, int num) {
    return ring::insert_before_value(head, num, insert_begin);
}
