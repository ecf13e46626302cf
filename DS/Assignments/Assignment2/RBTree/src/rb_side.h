// Side-parameterised access to tree nodes, so that each mirror-image case of
// the tree code is written once. Internal to the red-black units: everything
// here has internal linkage and adds no symbol to a module.
#ifndef RB_SIDE_H
#define RB_SIDE_H

#include "rbtree.h"

namespace {

enum class Side { left, right };

constexpr int red = 1;
constexpr int black = 0;

constexpr Side opposite(Side s) {
    return s == Side::left ? Side::right : Side::left;
}

// The child of `n` on side `s`.
inline RBNode *child(const RBNode *n, Side s) {
    return s == Side::left ? n->left : n->right;
}

// The link of `n` that holds its child on side `s`, to store a new child in.
inline RBNode **link(RBNode *n, Side s) {
    return s == Side::left ? &n->left : &n->right;
}

inline bool is_red(const RBNode *n) {
    return n && n->color == red;
}

// Null links count as black leaves.
inline bool black_or_null(const RBNode *n) {
    return !n || n->color == black;
}

// The side of `parent` that holds `n`.
inline Side side_of(const RBNode *parent, const RBNode *n) {
    return parent->left == n ? Side::left : Side::right;
}

// Rotation toward `s`: Side::left is rotate_left (the right child moves up).
inline RBNode *rotate(RBNode *x, Side s) {
    return s == Side::left ? rotate_left(x) : rotate_right(x);
}

/*
 * The rotation itself, toward `s`: the child on the other side moves up, its
 * inner subtree crosses over to `x`, and `x` goes down on side `s`.
 *        x                c
 *       / \              / \
 *      a   c     ->     x   e       (drawn for s == Side::left)
 *         / \          / \
 *        d   e        a   d
 */
inline RBNode *turn(RBNode *x, Side s) {
    RBNode *c = child(x, opposite(s));
    if (!c)
        return x;
    *link(x, opposite(s)) = child(c, s);
    *link(c, s) = x;
    return c;
}

// Stores `repl` in the link that pointed to `old`: the child link of `parent`,
// or the root when `parent` is null. Returns the root.
inline RBNode *relink(RBNode *root, RBNode *parent, const RBNode *old, RBNode *repl) {
    if (!parent)
        return repl;
    if (parent->left == old)
        parent->left = repl;
    else if (parent->right == old)
        parent->right = repl;
    return root;
}

} // namespace

#endif // RB_SIDE_H
