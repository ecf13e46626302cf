/*
 * Writes a word in hex, then in binary, highest bit first.
 */
#include "kit.h"

/*   x = 0x000000F0 = 0000 0000 0000 0000 0000 0000 1111 0000 */
void kit_draw_word(FILE *out, const char *label, unsigned word) {
    fprintf(out, "%s = 0x%08X =", label, word);
    for (int bit = 31; bit >= 0; bit--) {
        /* Bits 31, 27, down to 3 open a group. */
        if (bit % 4 == 3)
            fputc(' ', out);
        fputc((word >> bit) & 1u ? '1' : '0', out);
    }
    fputc('\n', out);
}
