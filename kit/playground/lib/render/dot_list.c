#include "kit.h"

/* One DOT node per list node (named n0, n1, ...), the label as a plain-text
 * node pointing at the first one, and one edge per link between nodes:
 * next links, prev links for the doubly linked kinds, and the ring's way
 * back. Null links are not drawn; the empty list points the label at NULL. */
void kit_dot_list(FILE *out, const char *label, kit_list_kind kind, const kit_item *items, int n) {
    int ring = kind == KIT_RING || kind == KIT_DCLL;
    int doubly = kind == KIT_DCLL || kind == KIT_DLIST;
    fprintf(out, "digraph \"%s\" {\n  rankdir=LR;\n  node [shape=box];\n", label);
    fprintf(out, "  label_node [shape=plaintext, label=\"%s\"];\n", label);
    if (n == 0) {
        fputs("  null_node [shape=plaintext, label=\"NULL\"];\n", out);
        fputs("  label_node -> null_node;\n}\n", out);
        return;
    }
    for (int i = 0; i < n; i++) {
        if (kind == KIT_DLIST) {
            int c = items[i].value >= 32 && items[i].value <= 126 ? items[i].value : '?';
            /* Inside a DOT string a quote or a backslash needs a backslash. */
            const char *escape = c == '"' || c == '\\' ? "\\" : "";
            fprintf(out, "  n%d [label=\"%s%c\"];\n", i, escape, c);
        } else
            fprintf(out, "  n%d [label=\"%d\"];\n", i, items[i].value);
    }
    fputs("  label_node -> n0;\n", out);
    for (int i = 0; i < n; i++) {
        int next = i + 1 < n ? i + 1 : (ring ? 0 : -1);
        if (next >= 0)
            fprintf(out, "  n%d -> n%d [label=\"next\"];\n", i, next);
        int prev = i > 0 ? i - 1 : (ring ? n - 1 : -1);
        if (doubly && prev >= 0)
            fprintf(out, "  n%d -> n%d [label=\"prev\", style=dashed];\n", i, prev);
    }
    fputs("}\n", out);
}
