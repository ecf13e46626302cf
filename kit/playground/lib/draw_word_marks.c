#include <string.h>

#include "kit.h"

/* Under a word drawn by kit_draw_word with the same label, marks with '^'
 * the bits set in mask (nothing is printed for an empty mask):
 *   x = 0x000000F0 = 0000 0000 0000 0000 0000 0000 1111 0000
 *                                                  ^^^^        */
void kit_draw_word_marks(FILE *out, const char *label, unsigned mask) {
    if (!mask)
        return;
    char line[256];
    int start = (int)strlen(label) + (int)strlen(" = 0x00000000 =");
    if (start > 160)
        return;
    int last = 0;
    memset(line, ' ', sizeof line);
    for (int bit = 31; bit >= 0; bit--) {
        int i = 31 - bit;
        int column = start + 1 + i + i / 4; /* a blank before every group of 4 */
        if ((mask >> bit) & 1u) {
            line[column] = '^';
            last = column;
        }
    }
    line[last + 1] = '\0';
    fprintf(out, "%s\n", line);
}
