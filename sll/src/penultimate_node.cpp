#include <cstdio>

#include "sll_internal.h"

// Adds a typed node right before the last node: through insert_begin for a
// one-node list, after the node at position count - 1 otherwise. An empty list
// gets the line "\nLinked List Is Empty" and stays empty.
// O(n): a count, then a walk to the last but one node.
node *penultimate_node(node *head) {
    if (!head) {
        std::puts(list_empty_line);
        return nullptr;
    }
    if (!head->next)
        return insert_begin(head);

    node *fresh = create_node();
    if (!fresh)
        return head;
    link_after(return_pos_node(head, node_count(head) - 1), fresh);
    return head;
}
