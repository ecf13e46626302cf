/*
 * The four helpers of the csll ring: the node factory, the counter, the
 * last-node finder and the position lookup. None of them changes a list.
 */
#include <sll.h>

/* The ring algorithms live in shared_ring/include/ring_ops.h: this edition
 * and Singly Circular are one ring with one set of rules and messages, so
 * both call the same code and cannot drift apart. */
#include <ring_ops.h>

/* Prompts for a value and returns a new unlinked node holding it; null when
 * memory runs out ("\nMalloc Is failed..."). */
s_list *create_node(void) {
    return ring::create();
}

/* Number of nodes of the ring; 0 and "Linked List is empty" for the empty list. */
int node_count(s_list *head) {
    return ring::count(head);
}

/* The node whose next is the head; null for the empty list. */
s_list *getlast_node(s_list *head) {
    return ring::last_of(head);
}

/* Node at pos: pos <= 1 gives the head, past the count the walk goes around
 * the ring. Null for the empty list, whatever pos. */
s_list *return_pos_node(s_list *head, int pos) {
    return ring::node_at(head, pos);
}
