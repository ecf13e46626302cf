/*
 * ptrhead/insert_at_begining, a wrong solution: the new node is linked in
 * front of the list, but only the local copy of the head moves; the caller's
 * head variable still names the old first node and the new node is lost.
 *
 * Fails: insert 7 at the beginning of an empty list
 * Fails: insert 7 at the beginning of a 3-node list
 */
#include <stddef.h>
#include <pointer_to_head_list/single_linked_list.h>

int insert_at_begining(node **head, int data) {
    node *first = *head;
    node *temp = create_node(data);

    if (temp == NULL)
        return 0;
    temp->next = first;
    first = temp;
    return 1;
}
