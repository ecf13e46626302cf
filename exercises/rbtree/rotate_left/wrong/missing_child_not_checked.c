/*
 * rbtree/rotate_left, a wrong solution: a node without a right child is not
 * refused, so the function reads through a null pointer.
 *
 * Fails: rotate left at a leaf: nothing changes
 */
#include <stddef.h>
#include <red_black_tree/rbtree.h>

RBNode *rotate_left(RBNode *x) {
    RBNode *r = x->right;

    x->right = r->left;
    r->left = x;
    return r;
}
