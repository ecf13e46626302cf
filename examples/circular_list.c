/* The circular list (csll_other.o, csll_insert.o, csll_delete.o). What to
 * notice: a walk stops when it comes back to the head; the last node always
 * leads back to the head, also after the head itself changed; values are
 * typed as create_node prompts for them. */
#include <circular_list/sll.h>

#include "show_ring.h"

int main(void) {
    s_list *head = NULL;
    show("add_end 20", head = add_end(head));
    show("add_begin 10", head = add_begin(head));
    show("insert_n_pos 3 (40)", head = insert_n_pos(head, 3));
    show("insert_befor_num_pos 40 (30)", head = insert_befor_num_pos(head, 40));
    show("penultinate_node (35)", head = penultinate_node(head));
    show("delete_befor_num_pos 10", head = delete_befor_num_pos(head, 10));
    show("delete_at_middle", head = delete_at_middle(head));
    show("delete_after_num_pos 10", head = delete_after_num_pos(head, 10));
    while (head)
        head = delete_begin(head);
    return 0;
}
