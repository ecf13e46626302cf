/*
 * rbtree/rotate_left, a wrong solution: x's new right link is cleared
 * instead of taking the right child's left subtree, which is lost.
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
    x->right = NULL;
    r->left = x;
    return r;
}
