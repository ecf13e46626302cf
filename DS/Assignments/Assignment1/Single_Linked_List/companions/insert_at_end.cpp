// Pointer-to-head list: insertion at the end.
#include <single_linked_list.h>

// Appends a node holding data after the last node (as the only node of an
// empty list). Returns 1, or 0 when no node could be created.
int insert_at_end(node **head, int data) {
    node *temp = create_node(data);
    if (!temp)
        return 0;
    node **link = head;
    while (*link)
        link = &(*link)->next;
    *link = temp;
    return 1;
}
