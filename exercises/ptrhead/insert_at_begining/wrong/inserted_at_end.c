/*
 * ptrhead/insert_at_begining, a wrong solution: the new node is appended
 * after the last node instead of becoming the first one.
 *
 * Fails: insert 7 at the beginning of a 3-node list
 */
#include <stddef.h>
#include <pointer_to_head_list/single_linked_list.h>

int insert_at_begining(node **head, int data) {
    node **link = head;
    node *temp = create_node(data);

    if (temp == NULL)
        return 0;
    while (*link != NULL)
        link = &(*link)->next;
    *link = temp;
    return 1;
}
