#include "rb_side.h"

/*
 * Cases, drawn for P on the left of G (the right side is the mirror image,
 * handled by the same code with `side` and `opposite(side)` exchanged);
 * lower case is red, upper case black:
 *
 *   red uncle: recolour, go on at G       inner child: turn it outer
 *         G              g                    G            G
 *        / \            / \                  / \          / \
 *       p   u   ->     P   U                p   U  ->    n   U
 *        \              \                    \          /
 *         n              n                    n        p
 *
 *   outer child: rotate G toward the uncle
 *         G              P
 *        / \            / \
 *       p   U   ->     n   g
 *      /                    \
 *     n                      U
 */
// O(log^2 n): up to log n recolourings, each finding parents by search_node from the root.
RBNode *fix_insert_violations(RBNode *root, RBNode *node) {
    // Guard for a malformed call: no node, or one that is not in the tree.
    if (!node)
        return root;
    RBNode *parent, *gp;
    RBNode *n = search_node(root, &parent, &gp, node->data);
    if (!n)
        return root;
    if (!parent) {
        // n is the root: the root is always black.
        n->color = black;
        return root;
    }
    if (parent->color != red)
        return root;
    if (!gp) {
        // A red root: painting it black is all the repair needed.
        parent->color = black;
        return root;
    }
    // Guard for a malformed tree: search_node's grandparent does not hold the
    // parent. A sound tree never takes this return.
    if (gp->left != parent && gp->right != parent)
        return root;

    const Side side = side_of(gp, parent);
    RBNode *uncle = child(gp, opposite(side));
    if (is_red(uncle)) {
        // Case "red uncle": recolour, go on at G.
        parent->color = black;
        uncle->color = black;
        gp->color = red;
        return fix_insert_violations(root, gp);
    }
    if (n == child(parent, opposite(side))) {
        // Case "inner child": turn it outer, then go on as the outer child.
        *link(gp, side) = rotate(parent, side);
        RBNode *old_parent = parent;
        parent = n;
        n = old_parent;
    }
    // Always true in a sound tree after the turn above; the test guards
    // against a malformed one.
    if (n == child(parent, side)) {
        // Case "outer child": rotate G toward the uncle.
        parent->color = black;
        gp->color = red;
        RBNode *above = nullptr, *unused;
        if (gp != root)
            search_node(root, &above, &unused, gp->data);
        root = relink(root, above, gp, rotate(gp, opposite(side)));
    }
    return root;
}
