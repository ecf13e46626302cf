#include "render/render.h"

/*   x = 0x000000F0 = 0000 0000 0000 0000 0000 0000 1111 0000
 *                                                  ^^^^
 * The second line marks the bits set in mask; it is left out when mask is 0. */
void kit_draw_word(FILE *out, const char *label, unsigned word, unsigned mask) {
    int width = fprintf(out, "%s = 0x%08X =", label, word);
    char marks[41]; /* a place under every bit and every blank before a group */
    int n = 0, last = 0;
    for (int bit = 31; bit >= 0; bit--) {
        if (bit % 4 == 3) {
            fputc(' ', out);
            marks[n++] = ' ';
        }
        fputc((word >> bit) & 1u ? '1' : '0', out);
        if ((mask >> bit) & 1u) {
            marks[n] = '^';
            last = n;
        } else {
            marks[n] = ' ';
        }
        n++;
    }
    fputc('\n', out);
    if (mask) {
        marks[last + 1] = '\0';
        fprintf(out, "%*s%s\n", width, "", marks);
    }
}
