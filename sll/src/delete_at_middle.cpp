#include <cstdio>

#include "libsll.h"

// Releases the node at position count / 2 through delete_n_pos (a one-node
// list asks for position 0, which delete_n_pos refuses). An empty list gets
// "\nList Is Empty".
// O(n): a count, then delete_n_pos counts again and walks half the list.
node *delete_at_middle(node *head) {
    // Counted before the empty test on purpose: on an empty list node_count
    // prints "Linked List is empty" ahead of "\nList Is Empty".
    const int count = node_count(head);
    if (!head) {
        std::fputs("\nList Is Empty", stdout);
        return nullptr;
    }
    return delete_n_pos(head, count / 2);
}
