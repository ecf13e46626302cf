/* sll/delete_at_middle, the reference: the count, then delete_n_pos at
 * half of it, rounded down. */
#include <stdio.h>

#include <singly_linked_list/libsll.h>

node *delete_at_middle(node *head)
{
    int count = node_count(head);

    if (count == 0) {
        printf("\nList Is Empty");
        return NULL;
    }
    return delete_n_pos(head, count / 2);
}
