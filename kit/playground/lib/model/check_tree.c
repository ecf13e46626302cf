#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "model/model.h"

/*
 * The red-black rules, checked in this order (the first broken one is named):
 *   1. search order: every key of a left subtree is smaller than its
 *      ancestor's key, every key of a right subtree greater;
 *   2. every node is red (1) or black (0);
 *   3. the root is black;
 *   4. a red node has no red child;
 *   5. every path from a node down to a missing child meets the same number
 *      of black nodes.
 */

enum { DEPTH_MAX = 256 };

/* The tree as the checks read it: node i's key, colour and children (-1
 * when missing), node 0 the root. */
typedef struct kit_tree_node {
    int key;
    int color;
    int left, right;
} kit_tree_node;

typedef struct walk {
    const kit_tree_node *nodes;
    char *verdict;
    int size;
    int found; /* a broken rule has been written */
} walk;

/* Rule 1, in-order: path[] holds the ancestors of node i, and went_left[d]
 * says on which side of path[d] the walk went down. */
static void check_order(walk *w, int i, int *path, int *went_left, int depth) {
    if (i < 0 || w->found || depth >= DEPTH_MAX)
        return;
    const kit_tree_node *nodes = w->nodes;
    path[depth] = i;
    went_left[depth] = 1;
    check_order(w, nodes[i].left, path, went_left, depth + 1);
    if (w->found)
        return;
    for (int d = depth - 1; d >= 0; d--) { /* nearest ancestor first */
        int key = nodes[path[d]].key;
        int broken = went_left[d] ? nodes[i].key >= key : nodes[i].key <= key;
        if (broken) {
            snprintf(w->verdict, (size_t)w->size,
                     "violates the search order: [%d] lies in the %s subtree of [%d]", nodes[i].key,
                     went_left[d] ? "left" : "right", key);
            w->found = 1;
            return;
        }
    }
    went_left[depth] = 0;
    check_order(w, nodes[i].right, path, went_left, depth + 1);
}

/* Rules 2 and 4, pre-order. */
static void check_colours(walk *w, int i) {
    if (i < 0 || w->found)
        return;
    const kit_tree_node *node = &w->nodes[i];
    if (node->color != 0 && node->color != 1) {
        snprintf(w->verdict, (size_t)w->size,
                 "violates \"every node is red or black\": [%d] has colour %d", node->key,
                 node->color);
        w->found = 1;
        return;
    }
    check_colours(w, node->left);
    check_colours(w, node->right);
}

static void check_red_red(walk *w, int i) {
    if (i < 0 || w->found)
        return;
    const kit_tree_node *node = &w->nodes[i];
    int children[2] = {node->left, node->right};
    for (int side = 0; side < 2 && node->color == 1; side++) {
        int child = children[side];
        if (child >= 0 && w->nodes[child].color == 1) {
            snprintf(w->verdict, (size_t)w->size,
                     "violates \"a red node has no red child\": [%d] and its child [%d] are "
                     "both red",
                     node->key, w->nodes[child].key);
            w->found = 1;
            return;
        }
    }
    check_red_red(w, node->left);
    check_red_red(w, node->right);
}

/* Rule 5, post-order: returns the black nodes on the way down from node i
 * (0 for a missing child). */
static int check_black_height(walk *w, int i) {
    if (i < 0 || w->found)
        return 0;
    const kit_tree_node *node = &w->nodes[i];
    int left = check_black_height(w, node->left);
    int right = check_black_height(w, node->right);
    if (w->found)
        return 0;
    if (left != right) {
        snprintf(w->verdict, (size_t)w->size,
                 "violates \"every path has the same number of black nodes\": [%d] has %d on "
                 "its left, %d on its right",
                 node->key, left, right);
        w->found = 1;
        return 0;
    }
    return left + (node->color == 0);
}

static int checks(const kit_tree_node *nodes, int n, char *verdict, int verdict_size) {
    walk w = {nodes, verdict, verdict_size, 0};
    int path[DEPTH_MAX], went_left[DEPTH_MAX];
    if (n > 0) {
        check_order(&w, 0, path, went_left, 0);
        check_colours(&w, 0);
        if (!w.found && nodes[0].color == 1) {
            snprintf(verdict, (size_t)verdict_size,
                     "violates \"the root is black\": root [%d] is red", nodes[0].key);
            w.found = 1;
        }
        check_red_red(&w, 0);
        check_black_height(&w, 0);
    }
    if (!w.found)
        snprintf(verdict, (size_t)verdict_size, "red-black rules hold");
    return !w.found;
}

int kit_check_tree(const kit_model *m, char *verdict, int verdict_size) {
    int n = m->node_count;
    kit_tree_node *nodes = malloc(sizeof *nodes * (size_t)(n ? n : 1));
    if (!nodes) {
        snprintf(verdict, (size_t)verdict_size, "red-black rules not checked: no memory");
        return 0;
    }
    for (int i = 0; i < n; i++) {
        kit_tree_node node = {m->nodes[i].value, m->nodes[i].color, -1, -1};
        nodes[i] = node;
    }
    for (int l = 0; l < m->link_count; l++) {
        const kit_link *link = &m->links[l];
        if (link->to < 0 || link->again)
            continue;
        if (strcmp(link->name, "left") == 0)
            nodes[link->from].left = link->to;
        else
            nodes[link->from].right = link->to;
    }
    int hold = checks(nodes, n, verdict, verdict_size);
    free(nodes);
    return hold;
}
