#include <string.h>

#include "kit.h"

enum { PREFIX_MAX = 512 };

/* The colour letter: R for 1, B for 0, ? for anything else; on a terminal
 * the node is also shown in red or in bold black. */
static void draw_node(FILE *out, const kit_tree_node *node) {
    char letter = node->color == 1 ? 'R' : node->color == 0 ? 'B' : '?';
    if (kit_color)
        fputs(node->color == 1 ? "\033[1;31m" : "\033[1m", out);
    fprintf(out, "[%d %c]", node->key, letter);
    if (kit_color)
        fputs("\033[0m", out);
    fputc('\n', out);
}

/* Draws the children of node i under prefix, left before right:
 *   PREFIX|-- L: [KEY C]   when a right child follows (its own children get "|   ")
 *   PREFIX`-- R: [KEY C]   for the last child (its own children get four blanks) */
static void draw_children(FILE *out, const kit_tree_node *nodes, int i, char *prefix, int depth) {
    int children[2] = {nodes[i].left, nodes[i].right};
    const char *sides[2] = {"L", "R"};
    size_t length = strlen(prefix);
    for (int side = 0; side < 2; side++) {
        int child = children[side];
        if (child < 0)
            continue;
        int last = side == 1 || children[1] < 0;
        fprintf(out, "%s%s %s: ", prefix, last ? "`--" : "|--", sides[side]);
        draw_node(out, &nodes[child]);
        if (length + 4 < PREFIX_MAX && depth < PREFIX_MAX / 4) {
            strcpy(prefix + length, last ? "    " : "|   ");
            draw_children(out, nodes, child, prefix, depth + 1);
            prefix[length] = '\0';
        }
    }
}

/*   root -> [20 B]
 *           |-- L: [10 B]
 *           |   `-- R: [15 R]
 *           `-- R: [30 B]
 *   red-black rules hold */
void kit_draw_tree_lines(FILE *out, const char *label, const kit_tree_node *nodes, int n) {
    if (n == 0) {
        fprintf(out, "%s -> NULL\n", label);
    } else {
        char prefix[PREFIX_MAX + 8];
        fprintf(out, "%s -> ", label);
        draw_node(out, &nodes[0]);
        size_t indent = strlen(label) + 4; /* as wide as "LABEL -> " */
        if (indent > PREFIX_MAX / 2)
            indent = PREFIX_MAX / 2;
        memset(prefix, ' ', indent);
        prefix[indent] = '\0';
        draw_children(out, nodes, 0, prefix, 0);
    }
}

void kit_draw_tree(FILE *out, const char *label, const kit_tree_node *nodes, int n) {
    char verdict[256];
    kit_draw_tree_lines(out, label, nodes, n);
    kit_check_tree(nodes, n, verdict, (int)sizeof verdict);
    fprintf(out, "%s\n", verdict);
}
