/*
 * scll/delete_begin: remove the first node of the ring and return the new
 * head. See README.md for the task.
 *
 * Grade it: dist/bin/grade scll/delete_begin solution.c
 */
#include <stdio.h>
#include <stdlib.h>
#include <circular_list_modules/scll.h>

scll *delete_begin(scll *head) {
    /* Your code here: the empty list, the one-node ring, the last node. */
    return head;
}
