/*
 * dcll/d_at_begin, a wrong solution: the tail's next still leads to the
 * freed first node, so the ring no longer closes.
 *
 * Fails: delete the first node of a 3-node ring
 */
#include <stdlib.h>
#include <doubly_circular_list/dcll.h>

int d_at_begin(dcll **head, dcll **tail) {
    dcll *first = *head;
    dcll *second;

    if (first == NULL)
        return 0;
    if (first->next == first) {
        free(first);
        *head = NULL;
        *tail = NULL;
        return 1;
    }
    second = first->next;
    second->prev = *tail;
    *head = second;
    free(first);
    return 1;
}
