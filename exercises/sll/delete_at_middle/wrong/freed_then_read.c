/* A wrong delete_at_middle: the node is freed before its next link is
 * read, so the relinking reads freed memory.
 *
 * Fails: delete the middle of a 4-node list [1 2 3 4] (position 2)
 */
#include <stdio.h>
#include <stdlib.h>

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
    node *gone;
    if (pos == 1) {
        gone = head;
        free(gone);
        return gone->next;
    }
    node *before = return_pos_node(head, pos - 1);
    gone = before->next;
    free(gone);
    before->next = gone->next;
    return head;
}
