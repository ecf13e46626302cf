#include "kit.h"

/*   s (bottom to top): [1] [2] [3] <- top = 2
 *   s (bottom to top): empty, top = -1 */
void kit_draw_stack(FILE *out, const char *label, int top, const int *items) {
    fprintf(out, "%s (bottom to top): ", label);
    if (top < 0) {
        fprintf(out, "empty, top = %d\n", top);
        return;
    }
    for (int i = 0; i <= top; i++)
        fprintf(out, "[%d] ", items[i]);
    fprintf(out, "<- top = %d\n", top);
}
