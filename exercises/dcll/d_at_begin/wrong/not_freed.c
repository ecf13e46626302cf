/*
 * dcll/d_at_begin, a wrong solution: the ring is relinked around the first
 * node, which is never released.
 *
 * Fails: delete the first node of a 3-node ring
 * Fails: delete the only node of a 1-node ring
 */
#include <stdlib.h>
#include <doubly_circular_list/dcll.h>

int d_at_begin(dcll **head, dcll **tail) {
    dcll *first = *head;
    dcll *second;

    if (first == NULL)
        return 0;
    if (first->next == first) {
        *head = NULL;
        *tail = NULL;
        return 1;
    }
    second = first->next;
    second->prev = *tail;
    (*tail)->next = second;
    *head = second;
    return 1;
}
