/* insert_n_pos that copies the positions' values into a scratch array it
 * never frees: the list comes out right, the memory is lost. */
#include <stdio.h>
#include <stdlib.h>

#include <singly_linked_list/libsll.h>

node *insert_n_pos(node *head, int pos)
{
    int count = node_count(head);
    int *values = malloc((count + 1) * sizeof(int));
    int k = 0;
    for (node *n = head; n != NULL; n = n->next)
        values[k++] = n->data;

    if (pos > count) {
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
