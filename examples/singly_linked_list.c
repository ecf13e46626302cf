/* libsll, the head-returning list. What to notice: every call takes the head
 * and returns the new one, which the program stores back into `head`; the
 * values come from standard input as create_node prompts for them; a refused
 * position prints a message and returns the list unchanged. */
#include <singly_linked_list/libsll.h>
#include <stdio.h>

int main(void) {
    node *head = NULL;
    int i;
    for (i = 0; i < 3; ++i)
        head = insert_end(head); /* types 1, 2, 3 */
    display_list(head);
    head = insert_middle(head); /* types 4 */
    display_list(head);
    head = insert_n_pos(head, 9); /* refused: no position 9 */
    head = delete_begin(head);
    display_list(head);
    head = delete_after_num_pos(head, 42); /* 42 is not in the list */
    printf("\ncount %d\n", node_count(head));
    while (head)
        head = delete_begin(head);
    return 0;
}
