#include <string.h>

#include "render/render.h"

static const char *const filled = ", style=filled, fillcolor=lightblue";

/* The queue: one node per slot in a ring, the slots in use (marked) filled,
 * and front and rear pointing at their slots unless the queue is empty. */
static void dot_queue(FILE *out, const kit_model *m) {
    char used[KIT_QUEUE_SLOTS] = {0};
    for (int k = 0; k < m->marked_count; k++)
        used[m->marked[k]] = 1;
    for (int slot = 0; slot < m->cell_count; slot++) {
        if (used[slot])
            fprintf(out, "  s%d [label=\"%d\"%s];\n", slot, m->cells[slot], filled);
        else
            fprintf(out, "  s%d [label=\" \"];\n", slot);
    }
    for (int slot = 0; slot < m->cell_count; slot++)
        fprintf(out, "  s%d -> s%d [style=dotted];\n", slot, (slot + 1) % m->cell_count);
    for (int r = 0; r < m->root_count && !m->roots[0].null && m->roots[0].to >= 0; r++)
        fprintf(out, "  %s [shape=plaintext];\n  %s -> s%d;\n", m->roots[r].name, m->roots[r].name,
                m->roots[r].to);
}

/* The stack: one node per element from the bottom up, each pointing at the
 * one above it, and top pointing at the top element. */
static void dot_stack(FILE *out, const kit_model *m) {
    for (int i = 0; i < m->cell_count; i++) {
        fprintf(out, "  e%d [label=\"%d\"];\n", i, m->cells[i]);
        if (i > 0)
            fprintf(out, "  e%d -> e%d;\n", i - 1, i);
    }
    if (m->cell_count > 0)
        fprintf(out, "  top [shape=plaintext];\n  top -> e%d;\n", m->cell_count - 1);
}

/* The word: one node per bit, bit 31 first, the 1 bits filled. */
static void dot_word(FILE *out, const kit_model *m) {
    for (int bit = 31; bit >= 0; bit--) {
        fprintf(out, "  b%d [label=\"%d\", xlabel=\"%d\"%s];\n", bit, m->cells[bit], bit,
                m->cells[bit] ? filled : "");
        if (bit < 31)
            fprintf(out, "  b%d -> b%d [style=invis];\n", bit + 1, bit);
    }
}

/* The array: one node per element, left to right in index order. */
static void dot_array(FILE *out, const kit_model *m) {
    for (int i = 0; i < m->cell_count; i++) {
        fprintf(out, "  e%d [label=\"%d\", xlabel=\"%d\"];\n", i, m->cells[i], i);
        if (i > 0)
            fprintf(out, "  e%d -> e%d [style=invis];\n", i - 1, i);
    }
}

/* The grid: one node per cell in a 9 x 9 table, the marked cells filled. */
static void dot_grid(FILE *out, const kit_model *m) {
    char marked[81] = {0};
    for (int k = 0; k < m->marked_count; k++)
        marked[m->marked[k]] = 1;
    for (int r = 0; r < 9; r++) {
        fputs("  { rank=same;", out);
        for (int c = 0; c < 9; c++)
            fprintf(out, " c%d%d [label=\"%d\"%s];", r, c, m->cells[r * 9 + c],
                    marked[r * 9 + c] ? filled : "");
        fputs(" }\n", out);
        if (r > 0)
            for (int c = 0; c < 9; c++)
                fprintf(out, "  c%d%d -> c%d%d [style=invis];\n", r - 1, c, r, c);
    }
}

void kit_dot_record(FILE *out, const kit_model *m) {
    fprintf(out, "digraph \"%s\" {\n", m->label);
    if (m->kind == KIT_KIND_STACK)
        fputs("  rankdir=BT;\n", out);
    else if (m->kind != KIT_KIND_QUEUE && m->kind != KIT_KIND_GRID)
        fputs("  rankdir=LR;\n", out);
    fputs("  node [shape=box];\n", out);
    if (m->kind == KIT_KIND_QUEUE)
        dot_queue(out, m);
    else if (m->kind == KIT_KIND_STACK)
        dot_stack(out, m);
    else if (m->kind == KIT_KIND_WORD)
        dot_word(out, m);
    else if (m->kind == KIT_KIND_ARRAY)
        dot_array(out, m);
    else
        dot_grid(out, m);
    fputs("}\n", out);
}
