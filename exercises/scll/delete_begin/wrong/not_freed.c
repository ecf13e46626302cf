/*
 * scll/delete_begin, a wrong solution: the ring is relinked around the old
 * head, which is never released.
 *
 * Fails: delete the first node of a 3-node ring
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
    if (head->next == head)
        return NULL;
    last = head;
    while (last->next != head)
        last = last->next;
    last->next = head->next;
    return head->next;
}
