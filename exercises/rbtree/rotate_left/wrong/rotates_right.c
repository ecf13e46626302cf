/*
 * rbtree/rotate_left, a wrong solution: the rotation goes the other way,
 * lifting the left child instead of the right one.
 *
 * Fails: rotate left at the root: 20 moves up, 15 moves under 10
 */
#include <stddef.h>
#include <red_black_tree/rbtree.h>

RBNode *rotate_left(RBNode *x) {
    RBNode *l;

    if (x == NULL || x->left == NULL)
        return x;
    l = x->left;
    x->left = l->right;
    l->right = x;
    return l;
}
