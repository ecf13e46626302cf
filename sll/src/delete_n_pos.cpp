#include <cstdio>

#include "sll_internal.h"

// Releases the node at position pos, 1 <= pos <= count: position 1 through
// delete_begin, the last position through delete_end. Other positions get
// "\nYour Position Is wrong"; an empty list gets "\nList Is empty".
// O(n): node_count walks the list up to twice, then a walk to pos - 1.
node *delete_n_pos(node *head, int pos) {
    if (!head) {
        std::fputs(list_is_empty, stdout);
        return nullptr;
    }
    if (pos == 1)
        return delete_begin(head);
    if (pos <= 0 || pos > node_count(head)) {
        std::fputs(position_wrong, stdout);
        return head;
    }
    if (pos == node_count(head))
        return delete_end(head);

    unlink_after(return_pos_node(head, pos - 1));
    return head;
}
