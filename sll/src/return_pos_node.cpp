#include "libsll.h"

// The node at position pos (1-based). A position of 1 or less gives the head;
// a position beyond the last node gives null.
// O(pos): pos - 1 links from the head.
node *return_pos_node(node *head, int pos) {
    node *cur = head;
    // Invariant: cur is the node at position (steps taken + 1), or null.
    for (int step = 1; step < pos && cur; ++step)
        cur = cur->next;
    return cur;
}
