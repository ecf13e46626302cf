#include "libsll.h"

// Adds a typed node after the last node. An empty list gets the new node as
// its head.
// O(n): getlast_node walks the whole list.
node *insert_end(node *head) {
    node *fresh = create_node();
    if (!fresh)
        return head;
    if (!head)
        return fresh;
    getlast_node(head)->next = fresh;
    return head;
}
