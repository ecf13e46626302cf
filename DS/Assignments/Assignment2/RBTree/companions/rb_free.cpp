/*
 * Releases a tree bottom-up: both subtrees go before the node whose links lead to them.
 */
#include "rb_tree.h"

#include <cstdlib>

void rb_free(RBNode *root) {
    if (!root)
        return;
    rb_free(root->left);
    rb_free(root->right);
    std::free(root);
}
