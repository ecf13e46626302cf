/*
 * dlist/insert_before_num, the reference solution.
 */
#include <stdio.h>
#include <stdlib.h>
#include <character_list/dlist.h>

/* Links a new node holding the low 8 bits of num just before node (as the
 * new head when node is the head). Without a node or without memory prints
 * "Invalid Insertion" and changes nothing. */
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
    fresh->data = (signed char)num; /* keeps the low 8 bits */
    fresh->prev = node->prev;
    fresh->next = node;
    if (node->prev == NULL)
        *head_ref = fresh;
    else
        node->prev->next = fresh;
    node->prev = fresh;
}
