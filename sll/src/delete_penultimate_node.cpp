#include <cstdio>
#include <cstdlib>

#include "sll_internal.h"

// Releases the last but one node. A one-node list has none and stays as it
// is; in a two-node list it is the first node, so the second becomes the head.
// An empty list gets the line "\nLinked List Is Empty".
// O(n): a walk to the node before the last but one.
node *delete_penultimate_node(node *head) {
    if (!head) {
        std::puts(list_empty_line);
        return nullptr;
    }
    if (!head->next)
        return head;
    if (!head->next->next) {
        node *second = head->next;
        std::free(head);
        return second;
    }
    node *prev = head;
    // Invariant: prev->next is not yet the last but one node.
    while (prev->next->next->next)
        prev = prev->next;
    unlink_after(prev);
    return head;
}
