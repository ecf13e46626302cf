#include <cstdio>
#include <cstdlib>

#include "sll_internal.h"

// Releases the last node; a one-node list becomes empty. An empty list gets
// "\nLinked List Is empty".
// O(n): a walk to the last but one node.
node *delete_end(node *head) {
    if (!head) {
        std::fputs("\nLinked List Is empty", stdout);
        return nullptr;
    }
    if (!head->next) {
        std::free(head);
        return nullptr;
    }
    node *prev = head;
    while (prev->next->next)
        prev = prev->next;
    unlink_after(prev);
    return head;
}
