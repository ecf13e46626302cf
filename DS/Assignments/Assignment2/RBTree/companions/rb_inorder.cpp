/*
 * Recurses left subtree, node, right subtree, passing `ctx` through untouched; recursion depth
 * equals the tree's height.
 */
#include "rb_tree.h"

void rb_inorder(const RBNode *root, void (*visit)(const RBNode *node, void *ctx), void *ctx) {
    if (!root)
        return;
    rb_inorder(root->left, visit, ctx);
    visit(root, ctx);
    rb_inorder(root->right, visit, ctx);
}
