/*
 * ptrhead/insert_at_begining, a wrong solution: the head variable takes the
 * new node, but the new node's next is never set to the old first node, so
 * the rest of the list is lost.
 *
 * Fails: insert 7 at the beginning of a 3-node list
 */
#include <stddef.h>
#include <pointer_to_head_list/single_linked_list.h>

int insert_at_begining(node **head, int data) {
    node *temp = create_node(data);

    if (temp == NULL)
        return 0;
    *head = temp;
    return 1;
}
