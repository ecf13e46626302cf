#include "rbtree.h"

// Recursive descent; every level stores back the link it went down through,
// so the bottom level's result (the new node) lands in the null link.
// O(h): one path from the root, h the height.
RBNode *BST_insert_node(RBNode *root, RBNode *node) {
    if (!root)
        return node;
    if (!node)
        return root;
    if (root->data < node->data)
        root->right = BST_insert_node(root->right, node);
    else if (root->data > node->data)
        root->left = BST_insert_node(root->left, node);
    return root;
}
