#include <stdlib.h>
#include <string.h>

#include "record/record_private.h"
#include "render/render.h"

/*
 * A model as a delta against the model of the step before, found by
 * comparing the two models element by element (render/json.c says when
 * two elements are written alike), without writing either: only the
 * elements that changed are written. The bytes are those of comparing the
 * two models' JSON arrays piece by piece.
 */

/* The two models compared, and the links of each that the JSON holds. */
typedef struct models {
    const kit_model *old, *now;
    const int *old_links, *now_links;
    int addresses;
} models;

enum { ARRAYS = 6 };

/* The indexes of the links kit_json writes (those that could be followed),
 * for each side; and the hunks of each array. Kept from step to step: they
 * only grow. */
static int *old_links, *now_links;
static int old_link_room, now_link_room;
static kit_hunks hunks[ARRAYS];
static models compared; /* the last comparison's models */

/* The written links of m into *list; their count, or -1 when memory ran out. */
static int written_links(const kit_model *m, int **list, int *room) {
    if (!kit_reserve((void **)list, m->link_count, room, sizeof **list))
        return -1;
    int count = 0;
    for (int l = 0; l < m->link_count; l++)
        if (m->links[l].to != KIT_LOST)
            (*list)[count++] = l;
    return count;
}

static int nodes_alike(const void *sides, int i, int j) {
    const models *s = sides;
    return kit_json_nodes_alike(s->old, i, s->now, j, s->addresses);
}

static void write_node(FILE *out, const void *sides, int j) {
    const models *s = sides;
    kit_json_node(out, s->now, j, s->addresses);
}

static int links_alike(const void *sides, int i, int j) {
    const models *s = sides;
    return kit_json_links_alike(s->old, s->old_links[i], s->now, s->now_links[j]);
}

static void write_link(FILE *out, const void *sides, int j) {
    const models *s = sides;
    kit_json_link(out, s->now, s->now_links[j]);
}

static int roots_alike(const void *sides, int i, int j) {
    const models *s = sides;
    return kit_json_roots_alike(s->old, i, s->now, j);
}

static void write_root(FILE *out, const void *sides, int j) {
    kit_json_root(out, ((const models *)sides)->now, j);
}

static int cells_alike(const void *sides, int i, int j) {
    const models *s = sides;
    return s->old->cells[i] == s->now->cells[j];
}

static void write_cell(FILE *out, const void *sides, int j) {
    fprintf(out, "%d", ((const models *)sides)->now->cells[j]);
}

static int marked_alike(const void *sides, int i, int j) {
    const models *s = sides;
    return s->old->marked[i] == s->now->marked[j];
}

static void write_marked(FILE *out, const void *sides, int j) {
    fprintf(out, "%d", ((const models *)sides)->now->marked[j]);
}

static int problems_alike(const void *sides, int i, int j) {
    const models *s = sides;
    return strcmp(s->old->problems[i], s->now->problems[j]) == 0;
}

static void write_problem(FILE *out, const void *sides, int j) {
    const char *problem = ((const models *)sides)->now->problems[j];
    kit_json_text(out, problem, strlen(problem));
}

/* Each array of the model: its name, how its elements compare and are
 * written, in the order of the model's JSON. */
static const struct {
    const char *name;
    kit_alike *alike;
    kit_item_writer *write;
} arrays[ARRAYS] = {
    {"nodes", nodes_alike, write_node},     {"links", links_alike, write_link},
    {"roots", roots_alike, write_root},     {"cells", cells_alike, write_cell},
    {"marked", marked_alike, write_marked}, {"problems", problems_alike, write_problem},
};

int kit_model_compare(const kit_model *before, const kit_model *now, int addresses) {
    int old_count = written_links(before, &old_links, &old_link_room);
    int now_count = written_links(now, &now_links, &now_link_room);
    if (old_count < 0 || now_count < 0)
        return 0;
    compared = (models){before, now, old_links, now_links, addresses};
    int counts[ARRAYS][2] = {
        {before->node_count, now->node_count},     {old_count, now_count},
        {before->root_count, now->root_count},     {before->cell_count, now->cell_count},
        {before->marked_count, now->marked_count}, {before->problem_count, now->problem_count}};
    for (int a = 0; a < ARRAYS; a++)
        if (!kit_find_hunks(&hunks[a], counts[a][0], counts[a][1], arrays[a].alike, &compared))
            return 0;
    return 1;
}

void kit_write_model_delta(FILE *out) {
    const kit_model *before = compared.old, *now = compared.now;
    const char *comma = "";
    fputs("\"model_delta\":{", out);
    if (before->kind != now->kind) {
        fprintf(out, "\"kind\":\"%s\"", kit_kind_name(now->kind));
        comma = ",";
    }
    if (strcmp(before->label, now->label) != 0) {
        fprintf(out, "%s\"label\":", comma);
        kit_json_text(out, now->label, strlen(now->label));
        comma = ",";
    }
    for (int a = 0; a < ARRAYS; a++) {
        if (hunks[a].count == 0)
            continue;
        fprintf(out, "%s\"%s\":", comma, arrays[a].name);
        kit_write_hunks(out, &hunks[a], arrays[a].write, &compared);
        comma = ",";
    }
    fputc('}', out);
}

void kit_model_delta_free(void) {
    free(old_links);
    free(now_links);
    old_links = now_links = NULL;
    old_link_room = now_link_room = 0;
    for (int a = 0; a < ARRAYS; a++)
        kit_hunks_free(&hunks[a]);
}
