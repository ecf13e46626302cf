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

static void json_nodes(FILE *out, const kit_model *m, int addresses) {
    fputc('[', out);
    for (int i = 0; i < m->node_count; i++) {
        const kit_node *node = &m->nodes[i];
        fprintf(out, "%s{\"id\":%d,\"value\":", i ? "," : "", node->id);
        if (m->kind == KIT_KIND_DLIST) {
            char text[8];
            json_string(out, kit_char_text(node->value, text));
        } else {
            fprintf(out, "%d", node->value);
        }
        if (m->kind == KIT_KIND_TREE)
            fprintf(out, ",\"color\":%d", node->color);
        if (addresses)
            fprintf(out, ",\"address\":\"0x%jx\"", (uintmax_t)(uintptr_t)node->address);
        fputc('}', out);
    }
    fputc(']', out);
}

/* The links that could be followed, as {"from":ID,"to":ID or null,"name":...}. */
static void json_links(FILE *out, const kit_model *m) {
    int first = 1;
    fputc('[', out);
    for (int l = 0; l < m->link_count; l++) {
        const kit_link *link = &m->links[l];
        if (link->to == KIT_LOST)
            continue;
        fprintf(out, "%s{\"from\":%d,\"to\":", first ? "" : ",", m->nodes[link->from].id);
        if (link->to == KIT_NULL)
            fputs("null", out);
        else
            fprintf(out, "%d", m->nodes[link->to].id);
        fprintf(out, ",\"name\":\"%s\"}", link->name);
        first = 0;
    }
    fputc(']', out);
}

/* Roots of node kinds name a node (its id); the queue's and stack's an index. */
static void json_roots(FILE *out, const kit_model *m) {
    int nodes = m->kind <= KIT_KIND_DLIST || m->kind == KIT_KIND_TREE;
    fputc('[', out);
    for (int r = 0; r < m->root_count; r++) {
        const kit_root *root = &m->roots[r];
        fprintf(out, "%s{\"name\":\"%s\",\"to\":", r ? "," : "", root->name);
        if (root->null)
            fputs("null", out);
        else
            fprintf(out, "%d", nodes ? m->nodes[root->to].id : root->to);
        fputc('}', out);
    }
    fputc(']', out);
}

void kit_json(FILE *out, const kit_model *m, int addresses) {
    fprintf(out, "{\"kind\":\"%s\",\"label\":", kit_kind_name(m->kind));
    json_string(out, m->label);
    fputs(",\"nodes\":", out);
    json_nodes(out, m, addresses);
    fputs(",\"links\":", out);
    json_links(out, m);
    fputs(",\"roots\":", out);
    json_roots(out, m);
    fputs(",\"cells\":", out);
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
