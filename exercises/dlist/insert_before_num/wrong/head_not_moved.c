/*
 * dlist/insert_before_num, a wrong solution: before the head, the new node
 * is linked but the head variable is not moved to it.
 *
 * Fails: insert X before the first node of abc: X becomes the head
 */
#include <stdio.h>
#include <stdlib.h>
#include <character_list/dlist.h>

void insert_before_num(dlist **head_ref, dlist *node, int num) {
    dlist *fresh;

    (void)head_ref;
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
    if (node->prev != NULL)
        node->prev->next = fresh;
    node->prev = fresh;
}
