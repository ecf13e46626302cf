/*
 * Writes a 9 x 9 grid of cells as text, with row and column numbers and lines between the 3 x 3
 * blocks.
 */
#include "render/render.h"

/*        0  1  2    3  4  5    6  7  8
 *   0    5  3 [4] | 6  7  8  | 9  1  2   the marked cells in brackets */
void kit_draw_grid(FILE *out, const kit_model *m) {
    char marked[81] = {0};
    /* A marked entry is row * 9 + column, so 13 is row 1, column 4; it must lie in 0..80. */
    for (int k = 0; k < m->marked_count; k++)
        marked[m->marked[k]] = 1;
    fputs("      0  1  2    3  4  5    6  7  8\n", out);
    for (int r = 0; r < 9; r++) {
        if (r == 3 || r == 6)
            fputs("     ----------+----------+---------\n", out);
        fprintf(out, "  %d  ", r);
        for (int c = 0; c < 9; c++) {
            if (c == 3 || c == 6)
                fputs(" |", out);
            /* Both forms are equally wide, so marking a cell does not shift its row. */
            fprintf(out, marked[r * 9 + c] ? "[%d]" : " %d ", m->cells[r * 9 + c]);
        }
        fputc('\n', out);
    }
}
