// Pointer-to-head list: insertion at the beginning.
#include <single_linked_list.h>

// Makes a new node holding data the first node. Returns 1, or 0 when no node
// could be created (the head variable is then untouched).
int insert_at_begining(node **head, int data) {
    node *temp = create_node(data);
    if (!temp)
        return 0;
    temp->next = *head;
    *head = temp;
    return 1;
}
