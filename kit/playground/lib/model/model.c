/*
 * Builds, grows, copies and searches the model that the views render. A description begins with
 * kit_model_start, which resets the counts, and the append functions then write at the end of
 * their arrays, calling kit_reserve first where the array can grow. Links and roots refer to nodes
 * by index, which stays valid when realloc moves the node array. Links have to be appended in
 * ascending order of their from node, because kit_model_find searches them by halving.
 */
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "model/model.h"

/* The kind is used directly as an index, so the names must stand in the same order as the kit_kind
   constants. */
const char *kit_kind_name(kit_kind kind) {
    static const char *const names[] = {"list",  "ring", "dring", "dlist", "queue",
                                        "stack", "tree", "array", "word",  "grid"};
    return names[kind];
}

/* Touches neither the array pointers nor their rooms, so a model must be zeroed before its first
   use. The label is kept as a pointer and has to outlive the model's use of it. */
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
    /* Null pointers with zero rooms let the model be filled again or freed a second time. */
    memset(m, 0, sizeof *m);
}

int kit_reserve(void **array, int count, int *room, size_t size) {
    if (count <= *room)
        return 1;
    /* Starts at 16 and doubles until count fits: a count of 40 on an empty array goes 16, 32, 64. */
    int more = *room ? *room : 16;
    while (more < count)
        more *= 2;
    /* The result is held apart from *array, so the old block is not lost when realloc fails. */
    void *bigger = realloc(*array, size * (size_t)more);
    if (!bigger)
        return 0;
    *array = bigger;
    *room = more;
    return 1;
}

/* memcpy, except that an empty array (which may have no memory yet) is
 * not touched. */
static void copy(void *to, const void *from, size_t size) {
    if (size > 0)
        memcpy(to, from, size);
}

int kit_model_copy(kit_model *to, const kit_model *from) {
    /* All four reservations come before the first write, so a failure can leave extra room behind
       but no half-copied content. */
    if (!kit_reserve((void **)&to->nodes, from->node_count, &to->node_room, sizeof *to->nodes) ||
        !kit_reserve((void **)&to->links, from->link_count, &to->link_room, sizeof *to->links) ||
        !kit_reserve((void **)&to->cells, from->cell_count, &to->cell_room, sizeof *to->cells) ||
        !kit_reserve((void **)&to->marked, from->marked_count, &to->marked_room,
                     sizeof *to->marked))
        return 0;
    /* The copy shares the label and the link and root names with from; only the problem sentences
       are copied as text. */
    kit_model_start(to, from->kind, from->label);
    copy(to->nodes, from->nodes, (size_t)from->node_count * sizeof *to->nodes);
    copy(to->links, from->links, (size_t)from->link_count * sizeof *to->links);
    copy(to->roots, from->roots, sizeof to->roots);
    copy(to->cells, from->cells, (size_t)from->cell_count * sizeof *to->cells);
    copy(to->marked, from->marked, (size_t)from->marked_count * sizeof *to->marked);
    for (int p = 0; p < from->problem_count; p++)
        strcpy(to->problems[p], from->problems[p]);
    to->node_count = from->node_count;
    to->link_count = from->link_count;
    to->root_count = from->root_count;
    to->cell_count = from->cell_count;
    to->marked_count = from->marked_count;
    to->problem_count = from->problem_count;
    return 1;
}

/* Returns KIT_NULL when memory runs out, before an id is used up. */
int kit_model_node(kit_model *m, const void *address, int value, int color) {
    if (!kit_reserve((void **)&m->nodes, m->node_count + 1, &m->node_room, sizeof *m->nodes))
        return KIT_NULL;
    kit_node *node = &m->nodes[m->node_count];
    node->id = kit_id_of(address);
    node->value = value;
    node->color = color;
    node->address = address;
    return m->node_count++;
}

/* A link that finds no memory is dropped silently; a caller can notice by comparing link_count
   before and after. */
void kit_model_link(kit_model *m, int from, int to, const char *name, const void *target) {
    if (!kit_reserve((void **)&m->links, m->link_count + 1, &m->link_room, sizeof *m->links))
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
    if (kit_reserve((void **)&m->cells, m->cell_count + 1, &m->cell_room, sizeof *m->cells))
        m->cells[m->cell_count++] = value;
}

void kit_model_mark(kit_model *m, int index) {
    if (kit_reserve((void **)&m->marked, m->marked_count + 1, &m->marked_room, sizeof *m->marked))
        m->marked[m->marked_count++] = index;
}

void kit_model_problem(kit_model *m, const char *format, ...) {
    if (m->problem_count == KIT_PROBLEMS_MAX)
        return;
    va_list args;
    va_start(args, format);
    /* A longer sentence is cut to KIT_PROBLEM_SIZE - 1 characters and still ends in a null byte. */
    vsnprintf(m->problems[m->problem_count++], KIT_PROBLEM_SIZE, format, args);
    va_end(args);
}

/* Links are stored node by node (from ascending): a binary search finds
 * the first link of node i. */
const kit_link *kit_model_find(const kit_model *m, int i, const char *name) {
    /* With from values 0 0 1 1 2 2 and i = 1, the range shrinks from 0..6 to 0..3, 2..3 and 2..2,
       so the scan by name starts at link 2. */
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
