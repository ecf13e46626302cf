#include <cstdio>

#include "libsll.h"

// Number of nodes of the list. An empty list is reported with "Linked List is
// empty" on every call and counts 0.
// O(n): one walk to the end of the list.
int node_count(node *head) {
    if (!head) {
        std::fputs("Linked List is empty", stdout);
        return 0;
    }
    int count = 0;
    for (node *cur = head; cur; cur = cur->next)
        ++count;
    return count;
}
