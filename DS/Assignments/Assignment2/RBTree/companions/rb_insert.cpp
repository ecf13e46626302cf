#include "rb_tree.h"

// BST_insert_node returns the same root whether or not it linked the node,
// so presence is checked first: a duplicate must never reach the fix-up,
// which would find the node already in the tree by the shared key.
int rb_insert(RBNode **root, RBNode *node) {
    RBNode *parent, *gp;
    if (!node || search_node(*root, &parent, &gp, node->data))
        return 0;
    *root = BST_insert_node(*root, node);
    *root = fix_insert_violations(*root, node);
    return 1;
}
