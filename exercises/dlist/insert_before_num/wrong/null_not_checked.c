/*
 * dlist/insert_before_num, a wrong solution: a NULL node is not refused, so
 * the function reads through a null pointer.
 *
 * Fails: insert X before no node (null) in abc
 */
#include <stdio.h>
#include <stdlib.h>
#include <character_list/dlist.h>

void insert_before_num(dlist **head_ref, dlist *node, int num) {
    dlist *fresh = malloc(sizeof *fresh);

    if (fresh == NULL) {
        printf("Invalid Insertion");
        return;
    }
    fresh->data = (signed char)num;
    fresh->prev = node->prev;
    fresh->next = node;
    if (node->prev == NULL)
        *head_ref = fresh;
    else
        node->prev->next = fresh;
    node->prev = fresh;
}
