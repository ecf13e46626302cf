/*
 * scll/delete_begin, a wrong solution: the empty list's message is written
 * with puts, which adds a line break the collection does not print.
 *
 * Fails: delete the first node of an empty ring
 */
#include <stdio.h>
#include <stdlib.h>
#include <circular_list_modules/scll.h>

scll *delete_begin(scll *head) {
    scll *last;
    scll *second;

    if (head == NULL) {
        puts("\nList Is Empty");
        return head;
    }
    if (head->next == head) {
        free(head);
        return NULL;
    }
    last = head;
    while (last->next != head)
        last = last->next;
    second = head->next;
    last->next = second;
    free(head);
    return second;
}
