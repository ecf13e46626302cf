#include "rb_tree.h"

#include <cstdlib>

// The fix-up removes only nodes with at most one child. For a node with two
// children the in-order successor (leftmost of the right subtree, which has
// no left child) goes instead, and its key then moves into the node. The move
// happens after the fix-up: until then every key sits in its own node, so the
// fix-up's searches by key stay exact, and the successor's key fits the
// node's place because nothing lies between the two keys.
int rb_remove(RBNode **root, int key) {
    RBNode *parent, *gp;
    RBNode *target = search_node(*root, &parent, &gp, key);
    if (!target)
        return 0;
    RBNode *gone = target;
    if (target->left && target->right)
        for (gone = target->right; gone->left;)
            gone = gone->left;
    *root = fix_delete_violations(*root, gone);
    target->data = gone->data;
    std::free(gone);
    return 1;
}
