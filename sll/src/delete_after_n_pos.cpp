#include <cstdio>

#include "sll_internal.h"

// Releases the node right after position pos, 1 <= pos <= count - 1; the head
// never changes. Other positions get "\nYour Position Is wrong"; an empty list
// gets "\nList Is empty".
// O(n): a whole count first, then a walk to pos.
node *delete_after_n_pos(node *head, int pos) {
    if (!head) {
        std::fputs(list_is_empty, stdout);
        return nullptr;
    }
    if (pos <= 0 || pos >= node_count(head)) {
        std::fputs(position_wrong, stdout);
        return head;
    }
    unlink_after(return_pos_node(head, pos));
    return head;
}
