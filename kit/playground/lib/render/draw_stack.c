#include "render/render.h"

/*   s (bottom to top): [1] [2] [3] <- top = 2
 *   s (bottom to top): empty, top = -1
 * A stack whose top lies past its slots is only named (its problem line). */
void kit_draw_stack(FILE *out, const kit_model *m) {
    if (m->problem_count > 0)
        return;
    int top = m->roots[0].null ? -1 : m->roots[0].to;
    fprintf(out, "%s (bottom to top): ", m->label);
    if (top < 0) {
        fprintf(out, "empty, top = %d\n", top);
        return;
    }
    for (int i = 0; i < m->cell_count; i++)
        fprintf(out, "[%d] ", m->cells[i]);
    fprintf(out, "<- top = %d\n", top);
}
