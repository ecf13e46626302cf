/* A wrong insert_n_pos: at position 1 the new node is linked in front of
 * the head, but the old head is returned, so the caller never sees it (and
 * the new node is lost).
 *
 * Fails: insert at position 1 of a 3-node list [1 2 3]
 */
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
        return head;
    }
    node *before = return_pos_node(head, pos - 1);
    new_node->next = before->next;
    before->next = new_node;
    return head;
}
