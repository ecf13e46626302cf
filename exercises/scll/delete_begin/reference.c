/*
 * scll/delete_begin, the reference solution.
 */
#include <stdio.h>
#include <stdlib.h>
#include <circular_list_modules/scll.h>

/* Removes the head; the last node links to the new head. Prints
 * "\nList Is Empty" for the empty list. Returns the new head, NULL once the
 * only node is gone. */
scll *delete_begin(scll *head) {
    scll *last;
    scll *second;

    if (head == NULL) {
        printf("\nList Is Empty");
        return head;
    }
    if (head->next == head) { /* the only node */
        free(head);
        return NULL;
    }
    last = head;
    while (last->next != head)
        last = last->next;
    second = head->next;
    last->next = second; /* close the ring again, around the old head */
    free(head);
    return second;
}
