#include <cstdio>

#include "sll_internal.h"

// Adds a typed node that takes position pos, 1 <= pos <= count + 1; count + 1
// appends through insert_end. Other positions, 0 and below included, are
// refused with "\nSorry Your Given position Is Wrong.....".
// O(n): node_count walks the list up to three times, then a walk to pos - 1.
node *insert_n_pos(node *head, int pos) {
    // The count is asked again at each test on purpose, not kept in a
    // variable: on an empty list every node_count call prints "Linked List is
    // empty", and that printed line once per test is what the program shows.
    if (pos > node_count(head)) {
        if (pos != node_count(head) + 1) {
            std::puts(position_wrong_line);
            return head;
        }
    } else if (pos < 1) {
        std::puts(position_wrong_line);
        return head;
    }
    if (pos == node_count(head) + 1)
        return insert_end(head);
    return insert_typed_at(head, pos);
}
