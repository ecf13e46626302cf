// Character search the value-based deletions rely on.
#include <dlist.h>

// Returns the first node, from the head on, whose character equals the low 8
// bits of num; null when no node holds it.
dlist *search(dlist **head_ref, int num) {
    auto c = static_cast<signed char>(num);
    dlist *x = *head_ref;
    while (x && x->data != c)
        x = x->next;
    return x;
}
