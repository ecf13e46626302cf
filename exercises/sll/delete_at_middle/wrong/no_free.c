/* A wrong delete_at_middle: the node is unlinked by hand and never freed.
 *
 * Fails: delete the middle of a 4-node list [1 2 3 4] (position 2)
 * Fails: delete the middle of a 2-node list [1 2] (position 1)
 */
#include <stdio.h>

#include <singly_linked_list/libsll.h>

node *delete_at_middle(node *head)
{
    int count = node_count(head);

    if (count == 0) {
        printf("\nList Is Empty");
        return NULL;
    }
    int pos = count / 2;
    if (pos < 1) {
        printf("\nYour Position Is wrong");
        return head;
    }
    if (pos == 1)
        return head->next;
    node *before = return_pos_node(head, pos - 1);
    before->next = before->next->next;
    return head;
}
