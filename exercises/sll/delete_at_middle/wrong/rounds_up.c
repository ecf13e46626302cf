/* A wrong delete_at_middle: the middle rounded up, (count + 1) / 2, so an
 * odd list loses the node one place too far.
 *
 * Fails: delete the middle of a 5-node list [1 2 3 4 5] (position 2)
 * Fails: delete the middle of a 1-node list [1] (position 0)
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
    return delete_n_pos(head, (count + 1) / 2);
}
