#include <string.h>

#include "kit.h"

enum { PREFIX_MAX = 512 };

/* The colour letter: R for 1, B for 0, ? for anything else; on a terminal
 * the node is also shown in red or in bold black. */
static void draw_node(FILE *out, const kit_node *node, const char *after) {
    char letter = node->color == 1 ? 'R' : node->color == 0 ? 'B' : '?';
    if (kit_color)
        fputs(node->color == 1 ? "\033[1;31m" : "\033[1m", out);
    fprintf(out, "[%d %c]", node->value, letter);
    if (kit_color)
        fputs("\033[0m", out);
    fprintf(out, "%s\n", after);
}

/* Draws the children of node i under prefix, left before right:
 *   PREFIX|-- L: [KEY C]   when a right child follows (its own children get "|   ")
 *   PREFIX`-- R: [KEY C]   for the last child (its own children get four blanks)
 * A link to a node met before is drawn "(again)" and not followed; one the
 * walk did not follow, "(stopped)". */
static void draw_children(FILE *out, const kit_model *m, int i, char *prefix, int depth) {
    const kit_link *links[2] = {kit_model_find(m, i, "left"), kit_model_find(m, i, "right")};
    const char *sides[2] = {"L", "R"};
    size_t length = strlen(prefix);
    for (int side = 0; side < 2; side++) {
        const kit_link *link = links[side];
        if (!link || link->to == KIT_NULL)
            continue;
        int last = side == 1 || !links[1] || links[1]->to == KIT_NULL;
        fprintf(out, "%s%s %s: ", prefix, last ? "`--" : "|--", sides[side]);
        if (link->to == KIT_LOST) {
            fputs("(stopped)\n", out);
            continue;
        }
        draw_node(out, &m->nodes[link->to], link->again ? " (again)" : "");
        if (!link->again && length + 4 < PREFIX_MAX && depth < PREFIX_MAX / 4) {
            strcpy(prefix + length, last ? "    " : "|   ");
            draw_children(out, m, link->to, prefix, depth + 1);
            prefix[length] = '\0';
        }
    }
}

/*   root -> [20 B]
 *           |-- L: [10 B]
 *           |   `-- R: [15 R]
 *           `-- R: [30 B]
 * (kit_draw adds the verdict: red-black rules hold, or the problem.) */
void kit_draw_tree_lines(FILE *out, const kit_model *m) {
    if (m->node_count == 0) {
        fprintf(out, "%s -> NULL\n", m->label);
        return;
    }
    char prefix[PREFIX_MAX + 8];
    fprintf(out, "%s -> ", m->label);
    draw_node(out, &m->nodes[0], "");
    size_t indent = strlen(m->label) + 4; /* as wide as "LABEL -> " */
    if (indent > PREFIX_MAX / 2)
        indent = PREFIX_MAX / 2;
    memset(prefix, ' ', indent);
    prefix[indent] = '\0';
    draw_children(out, m, 0, prefix, 0);
}
