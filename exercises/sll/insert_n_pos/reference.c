/* sll/insert_n_pos, the reference: the contract's steps, each count taken
 * where the steps take it (node_count prints on an empty list). */
#include <stdio.h>

#include <singly_linked_list/libsll.h>

node *insert_n_pos(node *head, int pos)
{
    if (pos > node_count(head)) {
        if (pos != node_count(head) + 1) {
            printf("\nSorry Your Given position Is Wrong.....\n");
            return head;
        }
    } else if (pos < 1) {
        printf("\nSorry Your Given position Is Wrong.....\n");
        return head;
    }
    if (pos == node_count(head) + 1)
        return insert_end(head);

    node *new_node = create_node();
    if (new_node == NULL)
        return head;
    if (pos == 1) {
        new_node->next = head;
        return new_node;
    }
    node *before = return_pos_node(head, pos - 1);
    new_node->next = before->next;
    before->next = new_node;
    return head;
}
