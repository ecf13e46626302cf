/*
 * rbtree/fix_insert_violations, a wrong solution: the rotated subtree is
 * always stored as the root, even when the grandparent hung below the root,
 * so the nodes above it are lost.
 *
 * Fails: outer rotation below the root: insert [50 25 75 10 5]
 */
#include <stddef.h>
#include <red_black_tree/rbtree.h>

enum { BLACK = 0, RED = 1 };

/* Restores the rules after node, red and just linked, joined the tree.
 * Returns the root, which may have changed and ends black. */
RBNode *fix_insert_violations(RBNode *root, RBNode *node) {
    RBNode *n;
    RBNode *p = NULL;
    RBNode *g = NULL;
    RBNode *uncle;
    RBNode **link;

    if (node == NULL)
        return root;
    n = search_node(root, &p, &g, node->data);
    if (n == NULL)
        return root;
    if (n == root) {
        n->color = BLACK;
        return root;
    }
    if (p->color != RED)
        return root;
    if (g == NULL) { /* a red root: painting it black is enough */
        p->color = BLACK;
        return root;
    }

    if (p == g->left) {
        uncle = g->right;
        if (uncle != NULL && uncle->color == RED) {
            /*
             *       g(B)              g(R)   <- repair goes on here
             *      /    \            /    \
             *    p(R)   u(R)  ->   p(B)   u(B)
             *    /                 /
             *  n(R)              n(R)
             */
            p->color = BLACK;
            uncle->color = BLACK;
            g->color = RED;
            return fix_insert_violations(root, g);
        }
        if (n == p->right) { /* inner child: turn it into the outer case */
            g->left = rotate_left(p);
            p = g->left;
        }
        /*
         *        g(B)            p(B)
         *       /               /    \
         *     p(R)      ->    n(R)   g(R)
         *     /
         *   n(R)
         */
        p->color = BLACK;
        g->color = RED;
        link = &root;
        *link = rotate_right(g);
        return root;
    }

    if (p == g->right) { /* the mirror image of the case above */
        uncle = g->left;
        if (uncle != NULL && uncle->color == RED) {
            p->color = BLACK;
            uncle->color = BLACK;
            g->color = RED;
            return fix_insert_violations(root, g);
        }
        if (n == p->left) {
            g->right = rotate_right(p);
            p = g->right;
        }
        p->color = BLACK;
        g->color = RED;
        link = &root;
        *link = rotate_left(g);
        return root;
    }
    return root;
}
