/*
 * Picks the picture for a model by its kind, then writes the model's problems below it, one per
 * line. The four list kinds share one renderer, and a word is handed over as a value and a mask
 * instead of as a model.
 */
#include "render/render.h"

void kit_draw(FILE *out, const kit_model *m) {
    switch (m->kind) {
    case KIT_KIND_LIST:
    case KIT_KIND_RING:
    case KIT_KIND_DRING:
    case KIT_KIND_DLIST:
        kit_draw_list(out, m);
        break;
    case KIT_KIND_QUEUE:
        kit_draw_queue(out, m);
        break;
    case KIT_KIND_STACK:
        kit_draw_stack(out, m);
        break;
    case KIT_KIND_TREE:
        kit_draw_tree_lines(out, m);
        /* The verdict is written only for a tree without problems; otherwise the problem lines
           below take its place. */
        if (m->problem_count == 0)
            fputs("red-black rules hold\n", out);
        break;
    case KIT_KIND_ARRAY:
        kit_draw_array(out, m);
        break;
    case KIT_KIND_WORD:
        kit_draw_word(out, m->label, kit_model_word_value(m), kit_model_word_mask(m));
        break;
    case KIT_KIND_GRID:
        kit_draw_grid(out, m);
        break;
    }
    for (int i = 0; i < m->problem_count; i++)
        fprintf(out, "%s\n", m->problems[i]);
}
