#include "rb_side.h"

namespace {

/*
 * Repairs the tree around `x`, a black leaf still linked, whose path is one
 * black node short once it goes. Drawn for x on the left of its parent (the
 * right side is the same code mirrored); lower case red, upper case black,
 * (p) either colour:
 *
 *   red sibling: rotate p toward x, then a black sibling case
 *       P                S
 *      / \              / \
 *     X   s     ->     p   C
 *        / \          / \
 *       B   C        X   B   (B is the new sibling)
 *
 *   black sibling, black nephews: S turns red; a red p absorbs the missing
 *   black, a black P passes it up (x = P).
 *
 *   near nephew red: rotate S away, so the red nephew is the far one
 *      (p)              (p)
 *      / \              / \
 *     X   S     ->     X   N
 *        / \                \
 *       n   F                s
 *
 *   far nephew red: rotate p toward x; S takes p's colour; done
 *      (p)              (s)
 *      / \              / \
 *     X   S     ->     P   F
 *          \          /
 *           f        X
 *
 * Invariant of the loop: the subtree of `x` lacks one black node compared to
 * its sibling's; `parent` and `gp` are x's parent and grandparent.
 */
RBNode *rebalance(RBNode *root, RBNode *x) {
    RBNode *parent, *gp, *sibling;
    search_node(root, &parent, &gp, x->data);
    while (parent) {
        const Side side = side_of(parent, x);
        const Side far = opposite(side);
        sibling = child(parent, far);
        if (is_red(sibling)) {
            // Case "red sibling": rotate p toward x, then a black sibling case.
            parent->color = red;
            sibling->color = black;
            root = relink(root, gp, parent, rotate(parent, side));
            search_node(root, &parent, &gp, x->data);
            sibling = child(parent, far);
        }
        // Guard for a malformed tree: a black leaf always has a sibling in a
        // sound one.
        if (!sibling)
            return root;
        if (sibling->color == black && black_or_null(sibling->left) &&
            black_or_null(sibling->right)) {
            // Case "black sibling, black nephews": S turns red.
            sibling->color = red;
            if (parent->color == red) {
                parent->color = black;
                return root;
            }
            x = parent;
            search_node(root, &parent, &gp, x->data);
            continue;
        }
        // Guard for a malformed tree: after the red sibling case the sibling
        // is black in a sound one.
        if (sibling->color != black)
            return root;
        if (black_or_null(child(sibling, far))) {
            // Case "near nephew red": rotate S away, so the red nephew is the
            // far one.
            child(sibling, side)->color = black;
            sibling->color = red;
            *link(parent, far) = rotate(sibling, far);
            sibling = child(parent, far);
        }
        // Guard for a malformed tree: one nephew is red here in a sound one,
        // and it is now the far one.
        if (!is_red(child(sibling, far)))
            return root;
        // Case "far nephew red": rotate p toward x; S takes p's colour; done.
        sibling->color = parent->color;
        parent->color = black;
        child(sibling, far)->color = black;
        return relink(root, gp, parent, rotate(parent, side));
    }
    return root;
}

} // namespace

namespace {

// Takes `n` out of its place, putting `repl` there, and leaves it detached.
RBNode *take_out(RBNode *root, RBNode *parent, RBNode *n, RBNode *repl) {
    root = relink(root, parent, n, repl);
    n->left = n->right = nullptr;
    return root;
}

} // namespace

// O(log^2 n): up to log n steps up, each finding parents by search_node from the root.
RBNode *fix_delete_violations(RBNode *root, RBNode *node) {
    if (!node)
        return root;
    RBNode *parent, *gp;
    RBNode *n = search_node(root, &parent, &gp, node->data);
    // Guard for a malformed call: a node not in the tree, or one with two
    // children (the caller swaps such a node's value down first).
    if (!n || (n->left && n->right))
        return root;
    RBNode *temp = n->left ? n->left : n->right;

    // A red node (a leaf in a sound tree) just leaves; its child, if any,
    // takes its place.
    if (n->color == red)
        return take_out(root, parent, n, temp);

    // A black node with a (red) child: the child, painted black, replaces it.
    if (temp) {
        temp->color = black;
        return take_out(root, parent, n, temp);
    }

    // A black leaf: alone it is the whole tree; otherwise rebalance first,
    // keeping it linked, then unlink it from wherever it ended up.
    if (!parent)
        return nullptr;
    root = rebalance(root, n);
    search_node(root, &parent, &gp, n->data);
    return relink(root, parent, n, nullptr);
}
