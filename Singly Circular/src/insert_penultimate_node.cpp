#include <scll.h>

/* The ring algorithm itself lives in shared_ring/include/ring_ops.h: this
 * edition and csll are one ring with one set of rules and messages, so both
 * call the same code and cannot drift apart. */
#include <ring_ops.h>

/* New node (from create_node) becomes the second-to-last node; in a one-node
 * ring it goes in front (insert_begin). "\nLinked List Is Empty" (a line) for
 * the empty list. */
scll *insert_penultimate_node(scll *head) {
    return ring::insert_penultimate<insert_begin>(head);
}
