#include <cstdio>

#include "sll_internal.h"

// Adds a typed node that takes position pos, 1 <= pos <= count, before the
// node that held it. Other positions (count + 1, 0 and below, any position of
// an empty list) are refused with "\nSorry Your Given position Is Wrong.....".
// O(n): a whole count first, then a walk to pos - 1.
node *insert_before_n_pos(node *head, int pos) {
    if (pos > node_count(head) || pos < 1) {
        std::puts(position_wrong_line);
        return head;
    }
    return insert_typed_at(head, pos);
}
