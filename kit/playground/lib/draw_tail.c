#include "kit.h"

/*   tail -> [5]
 *   tail -> [5] (not the last node)
 *   tail -> NULL
 * The tail variable of a list kept through head and tail, on one line
 * without its line break; items are the list's nodes in order, tail the node
 * the variable points to and value that node's value. A tail variable that
 * is not on the last node (a relinking forgot it) is said so. */
void kit_draw_tail(FILE *out, const char *label, const kit_item *items, int n, const void *tail,
                   int value) {
    if (!tail) {
        fprintf(out, "%s -> NULL", label);
        return;
    }
    fprintf(out, "%s -> [%d]%s", label, value,
            n > 0 && items[n - 1].address == tail ? "" : " (not the last node)");
}
