/*
 * ptrhead/insert_at_begining, the reference solution.
 */
#include <stddef.h>
#include <pointer_to_head_list/single_linked_list.h>

/* Makes a new node holding data the first node. Returns 1, or 0 when no
 * node could be created (the head variable is then untouched). */
int insert_at_begining(node **head, int data) {
    node *temp = create_node(data);

    if (temp == NULL)
        return 0;
    temp->next = *head; /* NULL for an empty list */
    *head = temp;
    return 1;
}
