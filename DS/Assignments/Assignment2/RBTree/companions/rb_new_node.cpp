/*
 * Allocates an unlinked red leaf with malloc, matching the std::free in rb_free and rb_remove.
 */
#include "rb_tree.h"

#include <cstdlib>

RBNode *rb_new_node(int data) {
    auto *node = static_cast<RBNode *>(std::malloc(sizeof(RBNode)));
    if (!node)
        return nullptr;
    node->left = node->right = nullptr;
    node->data = data;
    node->color = 1;
    return node;
}
