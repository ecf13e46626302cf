#include "kit.h"

/*   tail -> [5]
 *   tail -> [5] (not the last node)
 *   tail -> NULL
 * The tail variable of a list kept through head and tail, on one line
 * without its line break: m is the list's model (its nodes in walk order),
 * tail the node the variable points to and value that node's value. A tail
 * variable that is not on the last node (a relinking forgot it) is said so. */
void kit_draw_tail(FILE *out, const kit_model *m, const char *label, const void *tail, int value) {
    const int n = m->node_count;
    if (!tail) {
        fprintf(out, "%s -> NULL", label);
        return;
    }
    fprintf(out, "%s -> [%d]%s", label, value,
            n > 0 && m->nodes[n - 1].address == tail ? "" : " (not the last node)");
}
