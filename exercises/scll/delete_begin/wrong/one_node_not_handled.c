/*
 * scll/delete_begin, a wrong solution: the one-node ring gets no case of
 * its own. Its last node is the head itself, so after the relinking the
 * "second node" returned is the node just freed.
 *
 * Fails: delete the only node of a 1-node ring
 */
#include <stdio.h>
#include <stdlib.h>
#include <circular_list_modules/scll.h>

scll *delete_begin(scll *head) {
    scll *last;

    if (head == NULL) {
        printf("\nList Is Empty");
        return head;
    }
    last = head;
    while (last->next != head)
        last = last->next;
    last->next = head->next;
    free(head);
    return last->next;
}
