/*
 * Turns a linked tree into a model in two passes. The recursive visit appends nodes in pre-order
 * and records each child's index; kit_model_tree then appends the links node by node, which keeps
 * them in the order kit_model_find needs. A map of met addresses ends the walk at repeated nodes.
 * The red-black rules are checked only when the walk itself found no problem.
 */
#include <stdio.h>
#include <stdlib.h>

#include "model/address_map.h"
#include "model/model.h"

enum { TREE_MAX = 100000 }; /* nodes a tree walk visits */

/* A pre-order walk: each node's children as node indexes (KIT_NULL for a
 * null link, KIT_LOST past TREE_MAX), and whether a child was met before. */
typedef struct tree_walk {
    kit_model *m;
    const kit_tree_links *links;
    kit_address_map met;
    /* Runs parallel to the model's nodes: [i][0] is the left child of node i and [i][1] the right
       one. */
    int (*child)[2];
    char (*again)[2];
    int room;
    /* Stays empty until something is found; the first finding is kept. */
    char problem[KIT_PROBLEM_SIZE];
} tree_walk;

static int visit(tree_walk *w, const void *node) {
    int i = kit_model_node(w->m, node, w->links->key(node), w->links->color(node));
    if (i < 0)
        return KIT_LOST;
    /* Indexes grow by one per visit, so a single doubling is enough. */
    if (i >= w->room) {
        int room = w->room ? w->room * 2 : 64;
        int(*child)[2] = realloc(w->child, sizeof *child * (size_t)room);
        /* Each successful realloc is stored at once, because the old block is gone even if the
           other array fails to grow; room rises only when both did. */
        if (child)
            w->child = child;
        char(*again)[2] = realloc(w->again, sizeof *again * (size_t)room);
        if (again)
            w->again = again;
        if (!child || !again)
            return KIT_LOST;
        w->room = room;
    }
    /* Entered before the children are visited, so a link to the node itself or to an ancestor is
       recognised. If node 0 leads left to node 1 and that leads right to node 0, the second link
       gets index 0 and is not followed. */
    kit_map_put(&w->met, node, i);
    const void *kids[2] = {w->links->left(node), w->links->right(node)};
    for (int side = 0; side < 2; side++) {
        const void *kid = kids[side];
        int seen = kid ? kit_map_get(&w->met, kid) : -1;
        int to = KIT_NULL;
        w->again[i][side] = seen >= 0;
        /* A node shared by two parents is reported here too, as its address is already in the map. */
        if (seen >= 0) {
            to = seen;
            if (!w->problem[0])
                snprintf(w->problem, sizeof w->problem,
                         "loop: the %s link of [%d] leads back to [%d]", side ? "right" : "left",
                         w->m->nodes[i].value, w->m->nodes[seen].value);
        } else if (kid && w->m->node_count >= TREE_MAX) {
            to = KIT_LOST;
            if (!w->problem[0])
                snprintf(w->problem, sizeof w->problem, "stopped after %d nodes", TREE_MAX);
        } else if (kid) {
            to = visit(w, kid);
        }
        /* Indexed through w again after the recursion, since deeper visits may have moved the
           array. */
        w->child[i][side] = to;
    }
    return i;
}

void kit_model_tree(kit_model *m, const char *label, const void *root,
                    const kit_tree_links *links) {
    tree_walk w = {m, links, {0}, NULL, NULL, 0, ""};
    kit_model_start(m, KIT_KIND_TREE, label);
    if (root)
        visit(&w, root);
    static const char *const sides[2] = {"left", "right"};
    for (int i = 0; i < m->node_count; i++) {
        for (int side = 0; side < 2; side++) {
            const void *target =
                side ? links->right(m->nodes[i].address) : links->left(m->nodes[i].address);
            /* The count shows whether the link was really appended; otherwise links[before] would
               not be this link. */
            int before = m->link_count;
            kit_model_link(m, i, w.child[i][side], sides[side], target);
            if (m->link_count > before)
                m->links[before].again = w.again[i][side];
        }
    }
    kit_model_root(m, "root", m->node_count ? 0 : KIT_NULL, m->node_count == 0);
    char verdict[KIT_PROBLEM_SIZE];
    if (w.problem[0])
        kit_model_problem(m, "%s", w.problem);
    else if (!kit_check_tree(m, verdict, (int)sizeof verdict))
        kit_model_problem(m, "%s", verdict);
    free(w.child);
    free(w.again);
    kit_map_clear(&w.met);
}
