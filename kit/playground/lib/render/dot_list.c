#include "render/render.h"

/* One DOT node per list node (named n0, n1, ...), the label pointing at the
 * first one, and one edge per link between nodes, in the model's order:
 * next, and prev dashed. Null links have no edge. */
void kit_dot_list(FILE *out, const kit_model *m) {
    fprintf(out, "digraph \"%s\" {\n  rankdir=LR;\n  node [shape=box];\n", m->label);
    kit_dot_label(out, m, "");
    if (m->node_count == 0)
        return;
    for (int i = 0; i < m->node_count; i++) {
        if (m->kind == KIT_KIND_DLIST) {
            int c = (unsigned char)m->nodes[i].value;
            if (c < 32 || c > 126)
                c = '?';
            /* Inside a DOT string a quote or a backslash needs a backslash. */
            const char *escape = c == '"' || c == '\\' ? "\\" : "";
            fprintf(out, "  n%d [label=\"%s%c\"];\n", i, escape, c);
        } else {
            fprintf(out, "  n%d [label=\"%d\"];\n", i, m->nodes[i].value);
        }
    }
    fputs("  label_node -> n0;\n", out);
    for (int l = 0; l < m->link_count; l++) {
        const kit_link *link = &m->links[l];
        if (link->to < 0)
            continue;
        if (link->name[0] == 'n')
            fprintf(out, "  n%d -> n%d [label=\"next\"];\n", link->from, link->to);
        else
            fprintf(out, "  n%d -> n%d [label=\"prev\", style=dashed];\n", link->from, link->to);
    }
    fputs("}\n", out);
}
