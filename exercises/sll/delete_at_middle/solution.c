/* sll/delete_at_middle: write delete_at_middle here, then grade it:
 *
 *     dist/bin/grade sll/delete_at_middle solution.c
 *
 * README.md beside this file says what delete_at_middle must do. */
#include <singly_linked_list/libsll.h>

node *delete_at_middle(node *head)
{
    /* Your code here: remove the node at position count / 2 and return the
     * head. */
    return head;
}
