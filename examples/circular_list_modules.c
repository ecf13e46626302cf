/* The circular list again, one object module per operation (scll_*.o). What
 * to notice: each module meets its sister operations only through undefined
 * symbols, resolved when the program is linked; node_count, create_node,
 * insert_begin and delete_end are companions from
 * libcircular_list_modules_companions.a. */
#include <circular_list_modules/scll.h>

#include "show_ring.h"

int main(void) {
    scll *head = NULL;
    show("insert_begin 30", head = insert_begin(head));
    show("insert_begin 10", head = insert_begin(head));
    show("insert_before_n_pos 2 (20)", head = insert_before_n_pos(head, 2));
    show("insert_after_num_pos 30 (40)", head = insert_after_num_pos(head, 30));
    show("insert_penultimate (35)", head = insert_penultimate_node(head));
    show("delete_before_num_pos 10", head = delete_before_num_pos(head, 10));
    show("delete_n_pos 1", head = delete_n_pos(head, 1));
    show("delete_insert_before_n_pos 9", head = delete_insert_before_n_pos(head, 9));
    while (head)
        head = delete_begin(head);
    return 0;
}
