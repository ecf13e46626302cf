/*
 * dcll/d_at_begin, the reference solution.
 */
#include <stdlib.h>
#include <doubly_circular_list/dcll.h>

/* Removes the first node (a one-node list becomes empty, both variables
 * NULL). Returns 1; 0 on an empty list. */
int d_at_begin(dcll **head, dcll **tail) {
    dcll *first = *head;
    dcll *second;

    if (first == NULL)
        return 0;
    if (first->next == first) { /* the only node */
        free(first);
        *head = NULL;
        *tail = NULL;
        return 1;
    }
    second = first->next;
    second->prev = *tail;
    (*tail)->next = second;
    *head = second;
    free(first);
    return 1;
}
