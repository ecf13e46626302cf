/* sll/insert_n_pos: write insert_n_pos here, then grade it:
 *
 *     dist/bin/grade sll/insert_n_pos solution.c
 *
 * README.md beside this file says what insert_n_pos must do. */
#include <singly_linked_list/libsll.h>

node *insert_n_pos(node *head, int pos)
{
    /* Your code here: a new node from create_node() at position pos
     * (1 .. count + 1), or the position message; return the head. */
    (void)pos;
    return head;
}
