/*
 * Chooses a model's DOT writer by its kind.
 */
#include "render/render.h"

void kit_dot(FILE *out, const kit_model *m) {
    switch (m->kind) {
    case KIT_KIND_LIST:
    case KIT_KIND_RING:
    case KIT_KIND_DRING:
    case KIT_KIND_DLIST:
        /* This writer checks the kind again: KIT_KIND_DLIST values print as characters, the others
           as numbers. */
        kit_dot_list(out, m);
        break;
    case KIT_KIND_TREE:
        kit_dot_tree(out, m);
        break;
    default:
        kit_dot_record(out, m);
        break;
    }
}
