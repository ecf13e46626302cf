/*
 * dcll/d_at_begin, a wrong solution: removing the only node clears the head
 * variable but leaves the tail variable naming the freed node.
 *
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
        free(first);
        *head = NULL;
        return 1;
    }
    second = first->next;
    second->prev = *tail;
    (*tail)->next = second;
    *head = second;
    free(first);
    return 1;
}
