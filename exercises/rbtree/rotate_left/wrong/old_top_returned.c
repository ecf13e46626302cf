/*
 * rbtree/rotate_left, a wrong solution: the links are turned, but x is
 * returned, so the caller stores the old top and the lifted node is lost.
 *
 * Fails: rotate left at the root: 20 moves up, 15 moves under 10
 */
#include <stddef.h>
#include <red_black_tree/rbtree.h>

RBNode *rotate_left(RBNode *x) {
    RBNode *r;

    if (x == NULL || x->right == NULL)
        return x;
    r = x->right;
    x->right = r->left;
    r->left = x;
    return x;
}
