#include <scll.h>

/* The ring algorithm itself lives in shared_ring/include/ring_ops.h: this
 * edition and csll are one ring with one set of rules and messages, so both
 * call the same code and cannot drift apart. */
#include <ring_ops.h>

/* New node (from create_node) goes just before the node at pos and takes its
 * position, 1 <= pos <= count. Any other pos is refused with "\nYour Given
 * position Is Wrong....." (a line). */
scll *insert_before_n_pos(scll *head, int pos) {
    return ring::insert_before_pos<insert_begin>(head, pos);
}
