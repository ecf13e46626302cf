/*
 * Shows a list from its first node, as a picture or as Graphviz: the nodes are collected into an
 * array, rendered from it, and the array is freed here.
 */
#include <stdlib.h>

#include "kit.h"

void kit_show_list(FILE *out, const char *label, kit_list_kind kind, const void *first,
                   const kit_links *links) {
    int n;
    kit_item *items = kit_collect(first, links, &n);
    kit_draw_list(out, label, kind, items, n);
    free(items);
}

void kit_show_list_dot(FILE *out, const char *label, kit_list_kind kind, const void *first,
                       const kit_links *links) {
    int n;
    kit_item *items = kit_collect(first, links, &n);
    kit_dot_list(out, label, kind, items, n);
    free(items);
}
