#include <stdio.h>
#include <stdlib.h>

#include "model/address_map.h"
#include "model/model.h"

/* How a walk along next ended. */
typedef enum walk_end { END_NULL, END_START, END_LOOP, END_STOPPED } walk_end;

/* The nodes from first along next, each once: their addresses in order in
 * a malloc'd array (its count in *n), the index of the node where the walk
 * came back in *back, and how the walk ended. */
static const void **walk(const void *first, const kit_links *links, int *n, int *back,
                         walk_end *end) {
    kit_address_map met = {0};
    const void **nodes = NULL;
    int room = 0;
    *n = 0;
    *back = KIT_NULL;
    *end = END_NULL;
    for (const void *cur = first; cur;) {
        if (*n == KIT_WALK_MAX) {
            *end = END_STOPPED;
            break;
        }
        if (*n == room) {
            room = room ? room * 2 : 64;
            const void **more = realloc(nodes, sizeof *nodes * (size_t)room);
            if (!more) {
                *end = END_STOPPED;
                break;
            }
            nodes = more;
        }
        kit_map_put(&met, cur, *n);
        nodes[(*n)++] = cur;
        cur = links->next(cur);
        int seen = cur ? kit_map_get(&met, cur) : -1;
        if (seen >= 0) {
            *back = seen;
            *end = seen == 0 ? END_START : END_LOOP;
            break;
        }
    }
    kit_map_clear(&met);
    return nodes;
}

/* "[5] (node 2)": a node by its value and its place. */
static const char *named(const kit_model *m, int i, char *text, size_t size) {
    unsigned char c = (unsigned char)m->nodes[i].value;
    if (m->kind != KIT_KIND_DLIST)
        snprintf(text, size, "[%d] (node %d)", m->nodes[i].value, i + 1);
    else if (c >= 32 && c <= 126)
        snprintf(text, size, "[%c] (node %d)", c, i + 1);
    else
        snprintf(text, size, "[\\x%02X] (node %d)", c, i + 1);
    return text;
}

/* A prev link as the problem names it: NULL, a node, or an address. */
static const char *described(const kit_model *m, int to, const void *target, char *text,
                             size_t size) {
    if (!target)
        snprintf(text, size, "NULL");
    else if (to >= 0)
        named(m, to, text, size);
    else
        snprintf(text, size, "%p", target);
    return text;
}

/* The first node whose prev does not lead to the node before it (for a
 * dlist, NULL before the first node). */
static void check_prev(kit_model *m, const int *prev, const void *const *prev_address) {
    int n = m->node_count;
    for (int i = 0; i < n; i++) {
        int expected = i > 0 ? i - 1 : (m->kind == KIT_KIND_DLIST ? KIT_NULL : n - 1);
        if (prev[i] == expected)
            continue;
        const void *expected_address = expected >= 0 ? m->nodes[expected].address : NULL;
        const void *actual = prev_address[i];
        char node[64], has[64], not_this[64];
        kit_model_problem(m, "wrong prev: %s has prev %s, not %s", named(m, i, node, sizeof node),
                          described(m, prev[i], actual, has, sizeof has),
                          described(m, expected, expected_address, not_this, sizeof not_this));
        return;
    }
}

void kit_model_list(kit_model *m, kit_kind kind, const char *label, const void *first,
                    const kit_links *links) {
    int n, back;
    walk_end end;
    const void **nodes = walk(first, links, &n, &back, &end);
    if (kind == KIT_KIND_LIST && end == END_START)
        kind = KIT_KIND_RING;
    if (kind == KIT_KIND_DLIST && end == END_START)
        end = END_LOOP; /* a character list has ends: coming back is a loop */
    kit_model_start(m, kind, label);
    for (int i = 0; i < n; i++)
        kit_model_node(m, nodes[i], links->value(nodes[i]), 0);

    /* next (and prev) of every node; a link that leads out of the walk, or
     * past its end, cannot be followed (KIT_LOST). */
    kit_address_map index = {0};
    int doubly = links->prev != NULL;
    int *prev = doubly ? malloc(sizeof *prev * (size_t)(n ? n : 1)) : NULL;
    const void **prev_address = doubly ? malloc(sizeof *prev_address * (size_t)(n ? n : 1)) : NULL;
    if (doubly && (!prev || !prev_address))
        doubly = 0;
    for (int i = 0; doubly && i < n; i++)
        kit_map_put(&index, nodes[i], i);
    for (int i = 0; i < n; i++) {
        int to = i + 1 < n ? i + 1 : (end == END_NULL ? KIT_NULL : back);
        if (i + 1 == n && end == END_STOPPED)
            to = KIT_LOST;
        kit_model_link(m, i, to, "next", links->next(nodes[i]));
        if (doubly) {
            prev_address[i] = links->prev(nodes[i]);
            int found = prev_address[i] ? kit_map_get(&index, prev_address[i]) : KIT_NULL;
            prev[i] = prev_address[i] && found < 0 ? KIT_LOST : found;
            kit_model_link(m, i, prev[i], "prev", prev_address[i]);
        }
    }
    kit_model_root(m, "head", n ? 0 : KIT_NULL, n == 0);

    char last[64], other[64];
    if (end == END_LOOP)
        kit_model_problem(m, "loop: %s links back to %s", named(m, n - 1, last, sizeof last),
                          named(m, back, other, sizeof other));
    else if (end == END_STOPPED)
        kit_model_problem(m, "stopped after %d nodes", n);
    else if (end == END_NULL && n > 0 && (kind == KIT_KIND_RING || kind == KIT_KIND_DRING))
        kit_model_problem(m, "the ring does not close: %s links to NULL, not back to %s",
                          named(m, n - 1, last, sizeof last), named(m, 0, other, sizeof other));
    else if (doubly && n > 0)
        check_prev(m, prev, prev_address);
    free(prev);
    free((void *)prev_address);
    kit_map_clear(&index);
    free((void *)nodes);
}

void kit_release_list(const void *first, const kit_links *links) {
    int n, back;
    walk_end end;
    const void **nodes = walk(first, links, &n, &back, &end);
    for (int i = 0; i < n; i++)
        free((void *)nodes[i]);
    free((void *)nodes);
}
