#include <cstdio>

#include "sll_internal.h"

// Adds a typed node right after the node at position pos. pos == count appends
// through insert_end (for an empty list that is pos 0, and the new node
// becomes the head); a position of 0 or less on a non-empty list selects the
// first node. Positions beyond the count, and negative positions on an empty
// list, are refused with "\nSorry Your Given position Is Wrong.....".
// O(n): node_count walks the list up to twice, then a walk to pos.
node *insert_after_n_pos(node *head, int pos) {
    // The count is asked again at each test on purpose: on an empty list each
    // node_count call prints "Linked List is empty" once.
    if (pos > node_count(head)) {
        std::puts(position_wrong_line);
        return head;
    }
    if (pos == node_count(head))
        return insert_end(head);
    if (!head) {
        std::puts(position_wrong_line);
        return head;
    }
    node *fresh = create_node();
    if (!fresh)
        return head;
    link_after(return_pos_node(head, pos), fresh);
    return head;
}
