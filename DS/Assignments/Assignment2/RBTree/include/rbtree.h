// Red-black tree without parent pointers.
//
// The rules every tree keeps between operations:
//   1. every node is red (color 1) or black (color 0);
//   2. the root is black;
//   3. no red node has a red child;
//   4. every path from a node down to a null link passes the same number of
//      black nodes.
// Keys are unique; smaller keys live in the left subtree, greater ones in the
// right. A tree is a pointer to its root (null: empty). Operations that may
// change the root return the new root, which the caller stores.
//
// Nodes belong to the caller, who allocates and releases them. A node's
// parent is found by searching its key from the root.
#ifndef RBTREE_H
#define RBTREE_H

#include <collection_api.h>

COLLECTION_BEGIN_DECLS

typedef struct RBNode {
    struct RBNode *left;  // smaller keys
    int data;             // the key
    signed int color : 2; // 1 red, 0 black
    struct RBNode *right; // greater keys
} RBNode, tree;

// Links `node` (children null) into the tree by plain binary-search descent.
// Returns the root: `node` itself for an empty tree, otherwise the same root.
// A key already present is refused silently: nothing changes and the caller
// keeps the unlinked node. The colour is left as the caller set it.
RBNode *BST_insert_node(RBNode *root, RBNode *node);

// Restores the rules after `node`, a red node just linked by BST_insert_node,
// joined the tree. Returns the (possibly new) root, which ends black. A node
// whose key is not in the tree changes nothing.
RBNode *fix_insert_violations(RBNode *root, RBNode *node);

// Removes the node holding `node->data` from the tree and restores the rules.
// The node must have at most one child; a node with two children is refused
// (the tree is left unchanged). Returns the new root (null once the tree is
// empty); an absent key returns the root unchanged. On return the node is no
// longer linked anywhere and its child links are null; the caller releases it.
RBNode *fix_delete_violations(RBNode *root, RBNode *node);

// The three routines the fix-ups build on, provided by the caller's side of
// the tree code (see companions/).
//
// search_node: returns the node holding `key` (null if none) and stores its
// parent (null for the root) and grandparent (null when there is none)
// through `parent` and `gp`; both are null when the key is absent.
//
// rotate_left / rotate_right: lift the right (left) child of `x` above it and
// return it as the new top of the subtree. The link that pointed to `x` is
// the caller's to update; colours are untouched. A missing child leaves the
// subtree as it is and returns `x`.
RBNode *search_node(RBNode *root, RBNode **parent, RBNode **gp, int key);
RBNode *rotate_left(RBNode *x);
RBNode *rotate_right(RBNode *x);

COLLECTION_END_DECLS

#endif // RBTREE_H
