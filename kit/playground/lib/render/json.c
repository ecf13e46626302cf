/*
 * Writes a model as one line of JSON and tells whether elements of two models would be written the
 * same. kit_json writes the nodes, links and roots through the one-element writers, which can also
 * be called alone. Each comparison mirrors its writer field by field, so a field added to one must
 * be added to the other. Links name their nodes by id, not by their index in the model.
 */
#include <stdint.h>
#include <string.h>

#include "render/render.h"

void kit_json_text(FILE *out, const char *text, size_t length) {
    fputc('"', out);
    for (const unsigned char *c = (const unsigned char *)text;
         c < (const unsigned char *)text + length; c++) {
        if (*c == '"' || *c == '\\')
            fprintf(out, "\\%c", *c);
        else if (*c < 0x20)
            fprintf(out, "\\u%04x", *c);
        else
            fputc(*c, out);
    }
    fputc('"', out);
}

static void json_string(FILE *out, const char *text) {
    kit_json_text(out, text, strlen(text));
}

/* "[1,2,3]" */
static void json_integers(FILE *out, const int *values, int n) {
    fputc('[', out);
    for (int i = 0; i < n; i++)
        fprintf(out, "%s%d", i ? "," : "", values[i]);
    fputc(']', out);
}

void kit_json_node(FILE *out, const kit_model *m, int i, int addresses) {
    const kit_node *node = &m->nodes[i];
    fprintf(out, "{\"id\":%d,\"value\":", node->id);
    /* A dlist value is written as a string. A byte such as 10 becomes the text \x0A, and
       json_string then doubles its backslash. */
    if (m->kind == KIT_KIND_DLIST) {
        char text[8];
        json_string(out, kit_char_text(node->value, text));
    } else {
        fprintf(out, "%d", node->value);
    }
    if (m->kind == KIT_KIND_TREE)
        fprintf(out, ",\"color\":%d", node->color);
    /* The address is a quoted string because JSON has no hexadecimal numbers. */
    if (addresses)
        fprintf(out, ",\"address\":\"0x%jx\"", (uintmax_t)(uintptr_t)node->address);
    fputc('}', out);
}

int kit_json_nodes_alike(const kit_model *a, int i, const kit_model *b, int j, int addresses) {
    const kit_node *x = &a->nodes[i], *y = &b->nodes[j];
    int dlist = a->kind == KIT_KIND_DLIST, tree = a->kind == KIT_KIND_TREE;
    if (dlist != (b->kind == KIT_KIND_DLIST) || tree != (b->kind == KIT_KIND_TREE))
        return 0; /* a string or a number as value, a colour or none */
    if (x->id != y->id || (addresses && x->address != y->address) || (tree && x->color != y->color))
        return 0;
    /* Only the low byte counts: the values 65 and 321 are both written as "A", so they are alike. */
    if (dlist) /* the character's byte is what kit_char_text writes */
        return (unsigned char)x->value == (unsigned char)y->value;
    return x->value == y->value;
}

void kit_json_link(FILE *out, const kit_model *m, int l) {
    const kit_link *link = &m->links[l];
    fprintf(out, "{\"from\":%d,\"to\":", m->nodes[link->from].id);
    /* Only KIT_NULL is caught here; any other target is used as an index into nodes, so a KIT_LOST
       link must not be passed in. */
    if (link->to == KIT_NULL)
        fputs("null", out);
    else
        fprintf(out, "%d", m->nodes[link->to].id);
    fprintf(out, ",\"name\":\"%s\"}", link->name);
}

int kit_json_links_alike(const kit_model *a, int k, const kit_model *b, int l) {
    const kit_link *x = &a->links[k], *y = &b->links[l];
    /* Settles the null cases first, so that the next test, which looks at x alone, indexes nodes
       only when both links have a target. */
    if (a->nodes[x->from].id != b->nodes[y->from].id || (x->to == KIT_NULL) != (y->to == KIT_NULL))
        return 0;
    if (x->to != KIT_NULL && a->nodes[x->to].id != b->nodes[y->to].id)
        return 0;
    return strcmp(x->name, y->name) == 0;
}

/* The links that could be followed (a lost one is left out). */
static void json_links(FILE *out, const kit_model *m) {
    /* The loop index cannot decide the comma: if link 0 is lost and skipped, link 1 is the first
       one written and must have none before it. */
    int first = 1;
    fputc('[', out);
    for (int l = 0; l < m->link_count; l++) {
        if (m->links[l].to == KIT_LOST)
            continue;
        if (!first)
            fputc(',', out);
        kit_json_link(out, m, l);
        first = 0;
    }
    fputc(']', out);
}

/* Roots of node kinds name a node (its id); the queue's and stack's an index. */
static int root_target(const kit_model *m, int r) {
    /* Counts on the order of the kinds: each one up to KIT_KIND_DLIST is taken to have nodes. A
       kind with cells placed before it would have its index looked up in nodes. */
    int nodes = m->kind <= KIT_KIND_DLIST || m->kind == KIT_KIND_TREE;
    return nodes ? m->nodes[m->roots[r].to].id : m->roots[r].to;
}

void kit_json_root(FILE *out, const kit_model *m, int r) {
    const kit_root *root = &m->roots[r];
    fprintf(out, "{\"name\":\"%s\",\"to\":", root->name);
    /* The null test comes before root_target, which for node kinds uses the root's to as an index. */
    if (root->null)
        fputs("null", out);
    else
        fprintf(out, "%d", root_target(m, r));
    fputc('}', out);
}

int kit_json_roots_alike(const kit_model *a, int r, const kit_model *b, int s) {
    const kit_root *x = &a->roots[r], *y = &b->roots[s];
    if (strcmp(x->name, y->name) != 0 || (x->null != 0) != (y->null != 0))
        return 0;
    /* Two null roots are alike whatever their to holds; the targets are compared only when neither
       is null. */
    return x->null || root_target(a, r) == root_target(b, s);
}

void kit_json(FILE *out, const kit_model *m, int addresses) {
    fprintf(out, "{\"kind\":\"%s\",\"label\":", kit_kind_name(m->kind));
    json_string(out, m->label);
    fputs(",\"nodes\":[", out);
    for (int i = 0; i < m->node_count; i++) {
        if (i)
            fputc(',', out);
        kit_json_node(out, m, i, addresses);
    }
    fputs("],\"links\":", out);
    json_links(out, m);
    fputs(",\"roots\":[", out);
    for (int r = 0; r < m->root_count; r++) {
        if (r)
            fputc(',', out);
        kit_json_root(out, m, r);
    }
    fputs("],\"cells\":", out);
    json_integers(out, m->cells, m->cell_count);
    fputs(",\"marked\":", out);
    json_integers(out, m->marked, m->marked_count);
    fputs(",\"problems\":[", out);
    for (int p = 0; p < m->problem_count; p++) {
        if (p)
            fputc(',', out);
        json_string(out, m->problems[p]);
    }
    fputs("]}\n", out);
}
