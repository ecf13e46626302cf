#include "libsll.h"

// The last node of the list; null for the empty list.
// O(n): one walk to the end of the list.
node *getlast_node(node *head) {
    if (!head)
        return nullptr;
    while (head->next)
        head = head->next;
    return head;
}
