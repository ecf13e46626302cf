/* A wrong insert_n_pos: it takes the count once and reuses it. The list
 * comes out right, but on an empty list node_count prints its message
 * once where the steps print it two or three times.
 *
 * Fails: insert at position 1 of an empty list
 * Fails: insert at position 2 of an empty list
 */
#include <stdio.h>

#include <singly_linked_list/libsll.h>

node *insert_n_pos(node *head, int pos)
{
    int count = node_count(head);

    if (pos < 1 || pos > count + 1) {
        printf("\nSorry Your Given position Is Wrong.....\n");
        return head;
    }
    if (pos == count + 1)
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
