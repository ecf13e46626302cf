#include <cstdio>

#include "sll_internal.h"

// Releases the node at position pos itself, found together with its
// predecessor, for 2 <= pos <= count - 1 (on 10 20 30 40, pos 2 leaves
// 10 30 40). Position 1 has no predecessor and is refused like the positions
// out of range, with "\nYour Position Is wrong"; an empty list gets
// "\nList Is empty".
// O(n): a whole count first, then a walk to pos - 1.
node *delete_before_n_pos(node *head, int pos) {
    if (!head) {
        std::fputs(list_is_empty, stdout);
        return nullptr;
    }
    if (pos <= 0 || pos >= node_count(head) || pos == 1) {
        std::fputs(position_wrong, stdout);
        return head;
    }
    unlink_after(return_pos_node(head, pos - 1));
    return head;
}
