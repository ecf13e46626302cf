#include <cstdio>

#include "sll_internal.h"

// Adds a typed node right after the first node holding num; a match in the
// last node appends through insert_end. A missing value is reported with
// "Your number Not Found In Linked List" and nothing is asked for.
// O(n): one walk until num.
node *insert_after_num_pos(node *head, int num) {
    node *cur = head;
    while (cur && cur->data != num)
        cur = cur->next;
    if (!cur) {
        std::fputs(number_not_found, stdout);
        return head;
    }
    if (!cur->next)
        return insert_end(head);

    node *fresh = create_node();
    if (!fresh)
        return head;
    link_after(cur, fresh);
    return head;
}
