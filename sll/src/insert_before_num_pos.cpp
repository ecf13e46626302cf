#include <cstdio>

#include "sll_internal.h"

// Adds a typed node right before the first node holding num; a match in the
// first node goes through insert_begin and yields the new head. A missing
// value is reported with "Your number Not Found In Linked List" and nothing is
// asked for.
// O(n): one walk until num.
node *insert_before_num_pos(node *head, int num) {
    node *prev = nullptr, *cur = head;
    while (cur && cur->data != num) {
        prev = cur;
        cur = cur->next;
    }
    if (!cur) {
        std::fputs(number_not_found, stdout);
        return head;
    }
    if (!prev)
        return insert_begin(head);

    node *fresh = create_node();
    if (!fresh)
        return head;
    link_after(prev, fresh);
    return head;
}
