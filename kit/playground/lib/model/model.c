#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "model/model.h"

const char *kit_kind_name(kit_kind kind) {
    static const char *const names[] = {"list",  "ring", "dring", "dlist", "queue",
                                        "stack", "tree", "array", "word",  "grid"};
    return names[kind];
}

void kit_model_start(kit_model *m, kit_kind kind, const char *label) {
    m->kind = kind;
    m->label = label;
    m->node_count = m->link_count = m->root_count = 0;
    m->cell_count = m->marked_count = m->problem_count = 0;
}

void kit_model_free(kit_model *m) {
    free(m->nodes);
    free(m->links);
    free(m->cells);
    free(m->marked);
    memset(m, 0, sizeof *m);
}

/* Makes room for one more element of *array (count used, *room allocated);
 * returns 0 when memory runs out. */
static int grow(void **array, int count, int *room, size_t size) {
    if (count < *room)
        return 1;
    int more = *room ? *room * 2 : 16;
    void *bigger = realloc(*array, size * (size_t)more);
    if (!bigger)
        return 0;
    *array = bigger;
    *room = more;
    return 1;
}

int kit_model_node(kit_model *m, const void *address, int value, int color) {
    if (!grow((void **)&m->nodes, m->node_count, &m->node_room, sizeof *m->nodes))
        return KIT_NULL;
    kit_node *node = &m->nodes[m->node_count];
    node->id = kit_id_of(address);
    node->value = value;
    node->color = color;
    node->address = address;
    return m->node_count++;
}

void kit_model_link(kit_model *m, int from, int to, const char *name, const void *target) {
    if (!grow((void **)&m->links, m->link_count, &m->link_room, sizeof *m->links))
        return;
    kit_link link = {from, to, name, target, 0};
    m->links[m->link_count++] = link;
}

void kit_model_root(kit_model *m, const char *name, int to, int null) {
    if (m->root_count < KIT_ROOTS_MAX) {
        kit_root root = {name, to, null};
        m->roots[m->root_count++] = root;
    }
}

void kit_model_cell(kit_model *m, int value) {
    if (grow((void **)&m->cells, m->cell_count, &m->cell_room, sizeof *m->cells))
        m->cells[m->cell_count++] = value;
}

void kit_model_mark(kit_model *m, int index) {
    if (grow((void **)&m->marked, m->marked_count, &m->marked_room, sizeof *m->marked))
        m->marked[m->marked_count++] = index;
}

void kit_model_problem(kit_model *m, const char *format, ...) {
    if (m->problem_count == KIT_PROBLEMS_MAX)
        return;
    va_list args;
    va_start(args, format);
    vsnprintf(m->problems[m->problem_count++], KIT_PROBLEM_SIZE, format, args);
    va_end(args);
}

/* Links are stored node by node (from ascending): a binary search finds
 * the first link of node i. */
const kit_link *kit_model_find(const kit_model *m, int i, const char *name) {
    int low = 0, high = m->link_count;
    while (low < high) {
        int middle = low + (high - low) / 2;
        if (m->links[middle].from < i)
            low = middle + 1;
        else
            high = middle;
    }
    for (int l = low; l < m->link_count && m->links[l].from == i; l++)
        if (strcmp(m->links[l].name, name) == 0)
            return &m->links[l];
    return NULL;
}
