#include <cstdio>

#include "sll_internal.h"

// Releases the node right after the first node holding num; the head never
// changes. A missing value gets the line "\nNumber is Not Found In Linked
// List", a value in the last node the line "\nDeletion Not Possible Becasue
// Given Number is In last Node"; an empty list gets "\nList Is empty".
// O(n): one walk until num.
node *delete_after_num_pos(node *head, int num) {
    if (!head) {
        std::fputs(list_is_empty, stdout);
        return nullptr;
    }
    node *cur = head;
    while (cur && cur->data != num)
        cur = cur->next;
    if (!cur) {
        std::puts(number_not_found_line);
        return head;
    }
    if (!cur->next) {
        std::puts("\nDeletion Not Possible Becasue Given Number is In last Node");
        return head;
    }
    unlink_after(cur);
    return head;
}
