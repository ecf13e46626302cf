// The caller's side of the red-black tree: what a program needs around the
// three tree units to build, change, show and release a tree.
// search_node, rotate_left and rotate_right are declared in <rbtree.h>.
#ifndef RB_TREE_H
#define RB_TREE_H

#include "rbtree.h"

COLLECTION_BEGIN_DECLS

// A new red node holding `data`, children null; null when memory runs out.
RBNode *rb_new_node(int data);

// Links `node` into *root and restores the rules. Returns 1 when linked, 0
// when its key is already present (the tree and the node are untouched and
// the node stays the caller's).
int rb_insert(RBNode **root, RBNode *node);

// Removes `key` from *root, restores the rules and releases one node.
// Returns 1 when the key was present, 0 otherwise. A node with two children
// hands its place to its in-order successor: the successor's node is the one
// taken out and released, after its key has moved into the first node.
int rb_remove(RBNode **root, int key);

// Calls visit(node, ctx) for every node in ascending key order.
void rb_inorder(const RBNode *root, void (*visit)(const RBNode *node, void *ctx), void *ctx);

// Prints the tree as one line: each node as its key and R or B, followed by
// its children in parentheses when it has any, "-" for a missing child:
// "20B(10R,30R)", "10B(-,15R)"; an empty tree prints "(empty)".
void rb_print(const RBNode *root);

// Releases every node of the tree.
void rb_free(RBNode *root);

COLLECTION_END_DECLS

#endif // RB_TREE_H
