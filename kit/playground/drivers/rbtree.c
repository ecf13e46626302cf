/*
 * Playground driver for the red-black tree: BST_insert_node and the two
 * fix-ups (object modules), with the caller's side from the tree's
 * companions (node creation, insertion, removal, release).
 *
 * The fix-ups take search_node, rotate_left and rotate_right from their
 * caller. This program is linked with --wrap for those three names: every
 * call the modules make to search_node reaches __wrap_search_node below,
 * which shows the call (with trace on) and hands on to __real_search_node,
 * the companion's definition. Rotations are shown with the subtree they
 * return: the fix-up links that subtree into its parent only afterwards.
 */
#include <stdlib.h>

#include "driver_commands.h"
#include "rb_tree.h"

static RBNode *root;

static const void *left_of(const void *n) {
    return ((const RBNode *)n)->left;
}
static const void *right_of(const void *n) {
    return ((const RBNode *)n)->right;
}
static int key_of(const void *n) {
    return ((const RBNode *)n)->data;
}
static int color_of(const void *n) {
    return ((const RBNode *)n)->color;
}
static const kit_tree_links links = {left_of, right_of, key_of, color_of};

static void describe(kit_model *m) {
    kit_model_tree(m, "root", root, &links);
}

static void release(void) {
    rb_free(root);
    root = NULL;
}

/* --- the traced calls ------------------------------------------------------- */

RBNode *__real_search_node(RBNode *top, RBNode **parent, RBNode **gp, int key);
RBNode *__real_rotate_left(RBNode *x);
RBNode *__real_rotate_right(RBNode *x);

static void print_key(const char *what, const RBNode *node) {
    if (node)
        printf("%s [%d]", what, node->data);
    else
        printf("%s NULL", what);
}

RBNode *__wrap_search_node(RBNode *top, RBNode **parent, RBNode **gp, int key) {
    kit_trace_enter("search_node");
    RBNode *found = __real_search_node(top, parent, gp, key);
    kit_trace_leave();
    if (kit_tracing) {
        printf("  search_node(%d):", key);
        print_key(" found", found);
        print_key(", parent", parent ? *parent : NULL);
        print_key(", grandparent", gp ? *gp : NULL);
        putchar('\n');
    }
    return found;
}

static RBNode *traced_rotation(const char *name, RBNode *(*rotate)(RBNode *), RBNode *x) {
    int key = x ? x->data : 0;
    kit_trace_enter(name);
    RBNode *top = rotate(x);
    kit_trace_leave();
    if (kit_tracing) {
        printf("  %s at [%d]; the subtree it returns:\n", name, key);
        static kit_model subtree;
        kit_model_tree(&subtree, "  subtree", top, &links);
        kit_draw_tree_lines(stdout, &subtree);
        kit_model_free(&subtree);
    }
    return top;
}

RBNode *__wrap_rotate_left(RBNode *x) {
    return traced_rotation("rotate_left", __real_rotate_left, x);
}

RBNode *__wrap_rotate_right(RBNode *x) {
    return traced_rotation("rotate_right", __real_rotate_right, x);
}

/* --- the commands ----------------------------------------------------------- */

/* The caller's whole insertion: a new red node, BST_insert_node, then
 * fix_insert_violations (rb_insert does the three). */
static int run_insert(const long long *v, int n) {
    (void)n;
    RBNode *node = rb_new_node((int)v[0]);
    if (!node)
        return kit_refuse("no memory");
    if (!rb_insert(&root, node)) {
        printf("\n%d is already in the tree", (int)v[0]);
        free(node);
    }
    return KIT_DONE;
}

/* The caller's whole removal, through fix_delete_violations (rb_remove). */
static int run_remove(const long long *v, int n) {
    (void)n;
    if (!rb_remove(&root, (int)v[0]))
        printf("\n%d is not in the tree", (int)v[0]);
    return KIT_DONE;
}

static RBNode *find(int key) {
    return __real_search_node(root, NULL, NULL, key);
}

/* The single steps, for those who want to see them apart. */
static int run_BST_insert_node(const long long *v, int n) {
    (void)n;
    if (find((int)v[0]))
        return kit_refuse("that key is already in the tree");
    RBNode *node = rb_new_node((int)v[0]);
    if (!node)
        return kit_refuse("no memory");
    root = BST_insert_node(root, node);
    return KIT_DONE;
}

static int run_fix_insert_violations(const long long *v, int n) {
    (void)n;
    RBNode *node = find((int)v[0]);
    if (!node)
        return kit_refuse("KEY must be a key of the tree");
    root = fix_insert_violations(root, node);
    return KIT_DONE;
}

/* fix_delete_violations takes a node with at most one child out of the
 * tree; the caller releases it. */
static int run_fix_delete_violations(const long long *v, int n) {
    (void)n;
    RBNode *node = find((int)v[0]);
    if (!node)
        return kit_refuse("KEY must be a key of the tree");
    if (node->left && node->right)
        return kit_refuse("the node has two children; remove its successor instead");
    root = fix_delete_violations(root, node);
    free(node);
    return KIT_DONE;
}

static int run_search_node(const long long *v, int n) {
    (void)n;
    RBNode *parent, *gp;
    RBNode *found = __real_search_node(root, &parent, &gp, (int)v[0]);
    print_key("search_node returned", found);
    print_key(", parent", parent);
    print_key(", grandparent", gp);
    return KIT_DONE;
}

/* A rotation at the node holding KEY; the subtree it returns is stored
 * where the node was (the parent's link or the root). */
static int rotate_at(int key, RBNode *(*rotate)(RBNode *), int lifts_right) {
    RBNode *parent, *gp;
    RBNode *node = __real_search_node(root, &parent, &gp, key);
    if (!node)
        return kit_refuse("KEY must be a key of the tree");
    if (!(lifts_right ? node->right : node->left))
        return kit_refuse(lifts_right ? "the node has no right child to lift"
                                      : "the node has no left child to lift");
    RBNode *top = rotate(node);
    if (!parent)
        root = top;
    else if (parent->left == node)
        parent->left = top;
    else
        parent->right = top;
    return KIT_DONE;
}

static int run_rotate_left(const long long *v, int n) {
    (void)n;
    return rotate_at((int)v[0], __wrap_rotate_left, 1);
}

static int run_rotate_right(const long long *v, int n) {
    (void)n;
    return rotate_at((int)v[0], __wrap_rotate_right, 0);
}

static const kit_command commands[] = {
    OP(insert, "KEY", "add KEY: a new red node, BST_insert_node, fix_insert_violations"),
    OP(remove, "KEY", "remove KEY through fix_delete_violations"),
    OP(BST_insert_node, "KEY", "link a new red node by key only (no fix-up)"),
    OP(fix_insert_violations, "KEY", "repair the rules around the node holding KEY"),
    OP(fix_delete_violations, "KEY", "take out the node holding KEY (at most one child)"),
    OP(search_node, "KEY", "the node holding KEY, its parent and grandparent"),
    OP(rotate_left, "KEY", "lift the right child of the node holding KEY"),
    OP(rotate_right, "KEY", "lift the left child of the node holding KEY"),
};

PLAYGROUND_MAIN_TRACED(
    "rbtree",
    "rbtree: a red-black tree (BST_insert_node and the fix-up modules); the "
    "playground keeps the root",
    "the fix-ups' calls to search_node and the rotations are shown as they happen")
