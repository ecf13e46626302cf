/*
 * rbtree/rotate_left, the reference solution.
 */
#include <stddef.h>
#include <red_black_tree/rbtree.h>

/*
 *       x                r
 *      / \              / \
 *     a   r     ->     x   c
 *        / \          / \
 *       b   c        a   b
 *
 * Lifts x's right child r above x and returns r; the caller stores it where
 * x hung. Without a right child, x is returned and nothing changes.
 */
RBNode *rotate_left(RBNode *x) {
    RBNode *r;

    if (x == NULL || x->right == NULL)
        return x;
    r = x->right;
    x->right = r->left; /* b moves across */
    r->left = x;
    return r;
}
