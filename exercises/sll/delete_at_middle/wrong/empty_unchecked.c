/* A wrong delete_at_middle: the empty list is not refused, so its message
 * never comes (delete_n_pos prints its own instead).
 *
 * Fails: delete the middle of an empty list
 */
#include <singly_linked_list/libsll.h>

node *delete_at_middle(node *head)
{
    return delete_n_pos(head, node_count(head) / 2);
}
