#include <cstdio>

#include "libsll.h"

// Adds a typed node after the first count / 2 nodes, through
// insert_after_n_pos (a one-node list asks for position 0, so the new node
// becomes the second). An empty list gets "\nList Is Empty" and stays empty.
// O(n): a count, then insert_after_n_pos counts again and walks half the list.
node *insert_middle(node *head) {
    // Counted before the empty test on purpose: on an empty list node_count
    // prints "Linked List is empty" ahead of "\nList Is Empty".
    const int count = node_count(head);
    if (!head) {
        std::fputs("\nList Is Empty", stdout);
        return nullptr;
    }
    return insert_after_n_pos(head, count / 2);
}
