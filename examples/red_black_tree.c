/* The red-black tree: bst_insert_unit.o, rb_insert_fix.o and rb_delete_fix.o
 * in one program, with the caller's side (search_node, the rotations, node
 * making, printing) from libred_black_tree_companions.a. What to notice: the
 * nodes have no parent pointers, so the fix-ups find parents by searching
 * from the root; the root may change after every insertion and removal, and
 * the program stores the one it gets back. */
#include <red_black_tree/rb_tree.h>
#include <stdio.h>

int main(void) {
    static const int keys[] = {10, 20, 30, 15, 25, 5, 1}, gone[] = {1, 20, 5, 10};
    RBNode *root = NULL;
    unsigned i;
    printf("key + R/B, children in parentheses\n");
    for (i = 0; i < sizeof keys / sizeof *keys; ++i) {
        RBNode *n = rb_new_node(keys[i]);
        root = BST_insert_node(root, n);
        root = fix_insert_violations(root, n);
        printf("insert %-3d ", keys[i]);
        rb_print(root);
    }
    for (i = 0; i < sizeof gone / sizeof *gone; ++i) {
        rb_remove(&root, gone[i]); /* successor swap, then fix_delete_violations */
        printf("remove %-3d ", gone[i]);
        rb_print(root);
    }
    rb_free(root);
    return 0;
}
