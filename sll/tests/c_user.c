// A plain C user of libsll: builds a list from typed values, changes it and
// releases it, through the header and the shared library alone.
#include <libsll.h>
#include <stdio.h>

int main(void) {
    node *head = NULL;
    int i;
    for (i = 0; i < 3; ++i)
        head = insert_end(head);
    display_list(head);
    head = insert_middle(head);
    display_list(head);
    head = insert_n_pos(head, 9);
    head = delete_begin(head);
    display_list(head);
    head = delete_after_num_pos(head, 42);
    printf("\ncount %d\n", node_count(head));
    while (head)
        head = delete_begin(head);
    return 0;
}
