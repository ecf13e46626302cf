#include <scll.h>

#include "ring_ops.h"

/* New node (from create_node) goes just before the node at pos and takes its
 * position, 1 <= pos <= count. Any other pos is refused with "\nYour Given
 * position Is Wrong....." (a line). */
scll *insert_before_n_pos(scll *head, int pos) {
    return ring::insert_before_pos<insert_begin>(head, pos);
}
