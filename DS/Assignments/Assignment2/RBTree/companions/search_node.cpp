#include "rbtree.h"

RBNode *search_node(RBNode *root, RBNode **parent, RBNode **gp, int key) {
    RBNode *p = nullptr, *g = nullptr;
    // Invariant: p is the parent of `root` and g the parent of p.
    while (root && root->data != key) {
        g = p;
        p = root;
        root = key < root->data ? root->left : root->right;
    }
    if (!root)
        p = g = nullptr;
    if (parent)
        *parent = p;
    if (gp)
        *gp = g;
    return root;
}
