/*
 * Writes an array model as one line: label, element count, then the values in index order.
 */
#include "render/render.h"

/*   arr (3): [5] [3] [9]      arr (0): empty */
void kit_draw_array(FILE *out, const kit_model *m) {
    fprintf(out, "%s (%d):", m->label, m->cell_count);
    if (m->cell_count == 0)
        fputs(" empty", out);
    for (int i = 0; i < m->cell_count; i++)
        fprintf(out, " [%d]", m->cells[i]);
    fputc('\n', out);
}
