#include "render/render.h"

void kit_dot_label(FILE *out, const kit_model *m, const char *style) {
    fprintf(out, "  label_node [shape=plaintext, %slabel=\"%s\"];\n", style, m->label);
    if (m->node_count == 0) {
        fprintf(out, "  null_node [shape=plaintext, %slabel=\"NULL\"];\n", style);
        fputs("  label_node -> null_node;\n}\n", out);
    }
}

/* One DOT node per tree node, filled with its colour (red, black, or gray
 * for any other value), the label pointing at the root, and one edge per
 * link to a node, marked L or R. */
void kit_dot_tree(FILE *out, const kit_model *m) {
    const char *style = "style=solid, fontcolor=black, ";
    fprintf(out, "digraph \"%s\" {\n  node [shape=circle, style=filled, fontcolor=white];\n",
            m->label);
    kit_dot_label(out, m, style);
    if (m->node_count == 0)
        return;
    for (int i = 0; i < m->node_count; i++) {
        int color = m->nodes[i].color;
        const char *colour = color == 1 ? "red" : color == 0 ? "black" : "gray";
        fprintf(out, "  n%d [label=\"%d\", color=%s, fillcolor=%s];\n", i, m->nodes[i].value,
                colour, colour);
    }
    fputs("  label_node -> n0;\n", out);
    for (int l = 0; l < m->link_count; l++) {
        const kit_link *link = &m->links[l];
        if (link->to >= 0)
            fprintf(out, "  n%d -> n%d [label=\"%s\"];\n", link->from, link->to,
                    link->name[0] == 'l' ? "L" : "R");
    }
    fputs("}\n", out);
}
