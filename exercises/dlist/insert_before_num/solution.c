/*
 * dlist/insert_before_num: link a new node holding num just before node.
 * See README.md for the task.
 *
 * Grade it: dist/bin/grade dlist/insert_before_num solution.c
 */
#include <stdio.h>
#include <stdlib.h>
#include <character_list/dlist.h>

void insert_before_num(dlist **head_ref, dlist *node, int num) {
    /* Your code here: refuse a NULL node, allocate, link four pointers. */
    (void)head_ref;
    (void)node;
    (void)num;
}
