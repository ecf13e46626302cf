/*
 * dcll/d_at_begin: remove the first node of the ring kept through *head and
 * *tail. See README.md for the task.
 *
 * Grade it: dist/bin/grade dcll/d_at_begin solution.c
 */
#include <stdlib.h>
#include <doubly_circular_list/dcll.h>

int d_at_begin(dcll **head, dcll **tail) {
    /* Your code here: the empty list, the one-node ring, the relinking.
     * -1 is no answer the operation gives: it marks the task as not done. */
    (void)head;
    (void)tail;
    return -1;
}
