/*
 * Builds a list by two head insertions, then deletes from the head until null.
 */
#include <singly_linked_list/libsll.h>
#include <stdio.h>
int main(void) {
    node *head = insert_begin(insert_begin(NULL));
    printf("%d nodes, first %d\n", node_count(head), head->data);
    while (head)
        head = delete_begin(head);
    return 0;
}
