/*
 * dlist/insert_before_num, a wrong solution: in the middle of the list the
 * predecessor's next is left alone, so a walk along next skips the new node
 * while a walk along prev meets it.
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
    node->prev = fresh;
}
