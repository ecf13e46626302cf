#include "kit.h"

/* One DOT node per tree node, filled with its colour (red or black), the
 * label pointing at the root, and one edge per child link marked L or R. */
void kit_dot_tree(FILE *out, const char *label, const kit_tree_node *nodes, int n) {
    fprintf(out, "digraph \"%s\" {\n  node [shape=circle, style=filled, fontcolor=white];\n",
            label);
    fprintf(out, "  label_node [shape=plaintext, style=solid, fontcolor=black, label=\"%s\"];\n",
            label);
    if (n == 0) {
        fputs("  null_node [shape=plaintext, style=solid, fontcolor=black, label=\"NULL\"];\n",
              out);
        fputs("  label_node -> null_node;\n}\n", out);
        return;
    }
    for (int i = 0; i < n; i++) {
        const char *colour = nodes[i].color == 1 ? "red" : nodes[i].color == 0 ? "black" : "gray";
        fprintf(out, "  n%d [label=\"%d\", color=%s, fillcolor=%s];\n", i, nodes[i].key, colour,
                colour);
    }
    fputs("  label_node -> n0;\n", out);
    for (int i = 0; i < n; i++) {
        if (nodes[i].left >= 0)
            fprintf(out, "  n%d -> n%d [label=\"L\"];\n", i, nodes[i].left);
        if (nodes[i].right >= 0)
            fprintf(out, "  n%d -> n%d [label=\"R\"];\n", i, nodes[i].right);
    }
    fputs("}\n", out);
}
