#include "kit.h"

/*   tail -> [5]
 *   tail -> [5] (not the last node)
 *   tail -> a node outside the list
 *   tail -> NULL
 * The tail variable of a list kept through head and tail, on one line
 * without its line break: m is the list's model (its nodes in walk order)
 * and tail the node the variable points to. The value comes from the model,
 * never through tail: a tail left behind by a removal may point at a node
 * that was freed, and reading it would read freed memory. A tail variable
 * that is not on the last node (a relinking forgot it) is said so. */
void kit_draw_tail(FILE *out, const kit_model *m, const char *label, const void *tail) {
    const int n = m->node_count;
    if (!tail) {
        fprintf(out, "%s -> NULL", label);
        return;
    }
    for (int i = 0; i < n; i++) {
        if (m->nodes[i].address == tail) {
            fprintf(out, "%s -> [%d]%s", label, m->nodes[i].value,
                    i == n - 1 ? "" : " (not the last node)");
            return;
        }
    }
    fprintf(out, "%s -> a node outside the list", label);
}
