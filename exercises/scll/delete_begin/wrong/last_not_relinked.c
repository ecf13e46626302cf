/*
 * scll/delete_begin, a wrong solution: the head is freed and its successor
 * returned, but the last node still leads to the freed node, so the ring no
 * longer closes.
 *
 * Fails: delete the first node of a 3-node ring
 */
#include <stdio.h>
#include <stdlib.h>
#include <circular_list_modules/scll.h>

scll *delete_begin(scll *head) {
    scll *second;

    if (head == NULL) {
        printf("\nList Is Empty");
        return head;
    }
    if (head->next == head) {
        free(head);
        return NULL;
    }
    second = head->next;
    free(head);
    return second;
}
