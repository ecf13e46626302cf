/*
 * dlist/insert_before_num, a wrong solution: the given node's prev still
 * names its old predecessor, not the new node.
 *
 * Fails: insert X before the middle node of abc
 */
#include <stdio.h>
#include <stdlib.h>
#include <character_list/dlist.h>

void insert_before_num(dlist **head_ref, dlist *node, int num) {
    dlist *fresh;

    if (node == NULL) {
        printf("Invalid Insertion");
        return;
    }
    fresh = malloc(sizeof *fresh);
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
}
