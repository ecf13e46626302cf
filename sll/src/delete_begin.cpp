#include <cstdio>
#include <cstdlib>

#include "libsll.h"

// Releases the first node and returns the second as the new head (null for a
// one-node list). An empty list gets "\nList Is Empty".
node *delete_begin(node *head) {
    if (!head) {
        std::fputs("\nList Is Empty", stdout);
        return nullptr;
    }
    node *second = head->next;
    std::free(head);
    return second;
}
