#include <cstdio>
#include <cstdlib>

#include "sll_internal.h"

// Releases the node right before the first node, from the second on, that
// holds num. When that node is the second, the first node goes and the second
// becomes the head. The first node's own value is never compared: a value held
// only there, or nowhere, gets the line "\nNumber is Not Found In Linked List";
// an empty list gets "\nList Is empty".
// O(n): one walk until the node before num.
node *delete_before_num_pos(node *head, int num) {
    if (!head) {
        std::fputs(list_is_empty, stdout);
        return nullptr;
    }
    node *prev = nullptr, *cur = head;
    // Invariant: prev is the node before cur (null while cur is the head).
    while (cur->next && cur->next->data != num) {
        prev = cur;
        cur = cur->next;
    }
    if (!cur->next) {
        std::puts(number_not_found_line);
        return head;
    }
    if (!prev) {
        node *second = head->next;
        std::free(head);
        return second;
    }
    unlink_after(prev);
    return head;
}
