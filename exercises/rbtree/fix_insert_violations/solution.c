/*
 * rbtree/fix_insert_violations: restore the red-black rules after a red
 * node was linked. See README.md for the task.
 *
 * Grade it: dist/bin/grade rbtree/fix_insert_violations solution.c
 */
#include <stddef.h>
#include <red_black_tree/rbtree.h>

RBNode *fix_insert_violations(RBNode *root, RBNode *node) {
    /* Your code here: find n, its parent and grandparent with search_node,
     * then recolour or rotate. */
    (void)node;
    return root;
}
