/*
 * rbtree/rotate_left: lift x's right child above x and return it.
 * See README.md for the task.
 *
 * Grade it: dist/bin/grade rbtree/rotate_left solution.c
 */
#include <stddef.h>
#include <red_black_tree/rbtree.h>

RBNode *rotate_left(RBNode *x) {
    /* Your code here: save the right child, move its left subtree, lift it. */
    (void)x;
    return NULL;
}
