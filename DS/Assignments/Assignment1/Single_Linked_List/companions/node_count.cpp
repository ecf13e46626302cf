// Pointer-to-head list: node count.
#include <single_linked_list.h>

// Returns the number of nodes of the list whose head variable is *head.
int node_count(node **head) {
    int n = 0;
    for (const node *x = *head; x; x = x->next)
        ++n;
    return n;
}
