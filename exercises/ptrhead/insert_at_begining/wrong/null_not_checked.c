/*
 * ptrhead/insert_at_begining, a wrong solution: create_node's NULL is not
 * checked, so a failed allocation writes through a null pointer.
 *
 * Fails: no memory: a 3-node list stays as it was
 */
#include <stddef.h>
#include <pointer_to_head_list/single_linked_list.h>

int insert_at_begining(node **head, int data) {
    node *temp = create_node(data);

    temp->next = *head;
    *head = temp;
    return 1;
}
