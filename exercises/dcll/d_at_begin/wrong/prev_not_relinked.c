/*
 * dcll/d_at_begin, a wrong solution: the forward links are mended, but the
 * new first node's prev still names the freed node instead of the tail.
 *
 * Fails: delete the first node of a 3-node ring
 */
#include <stdlib.h>
#include <doubly_circular_list/dcll.h>

int d_at_begin(dcll **head, dcll **tail) {
    dcll *first = *head;

    if (first == NULL)
        return 0;
    if (first->next == first) {
        free(first);
        *head = NULL;
        *tail = NULL;
        return 1;
    }
    (*tail)->next = first->next;
    *head = first->next;
    free(first);
    return 1;
}
