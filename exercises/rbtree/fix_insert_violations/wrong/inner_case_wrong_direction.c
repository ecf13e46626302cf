/*
 * rbtree/fix_insert_violations, a wrong solution: the inner child is turned
 * the wrong way: the parent is rotated towards the new node instead of away
 * from it.
 *
 * Fails: inner child: two rotations: insert [10 5 7]
 * Fails: inner child: two rotations: insert [-10 -5 -7] (the mirror image)
 */
#include <stddef.h>
#include <red_black_tree/rbtree.h>

enum { BLACK = 0, RED = 1 };

/* The link that holds x: the root variable for the root, otherwise the
 * child link of x's parent, found by searching x's key. */
static RBNode **link_to(RBNode **root, RBNode *x) {
    RBNode *parent = NULL;
    RBNode *gp = NULL;

    if (x == *root)
        return root;
    search_node(*root, &parent, &gp, x->data);
    return parent->left == x ? &parent->left : &parent->right;
}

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
            g->left = rotate_right(p);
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
        link = link_to(&root, g);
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
            g->right = rotate_left(p);
            p = g->right;
        }
        p->color = BLACK;
        g->color = RED;
        link = link_to(&root, g);
        *link = rotate_left(g);
        return root;
    }
    return root;
}
