/*
 * ptrhead/insert_at_begining: make a new node holding data the first node
 * of the list whose head variable is *head. See README.md for the task.
 *
 * Grade it: dist/bin/grade ptrhead/insert_at_begining solution.c
 */
#include <stddef.h>
#include <pointer_to_head_list/single_linked_list.h>

int insert_at_begining(node **head, int data) {
    /* Your code here: create_node(data), link, move *head.
     * -1 is no answer the operation gives: it marks the task as not done. */
    (void)head;
    (void)data;
    return -1;
}
