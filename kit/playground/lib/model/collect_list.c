#include <stdlib.h>

#include "kit.h"

/* Walks from first along the next links until a null link, or until the
 * walk comes back to first (a ring). A list that never ends either way (a
 * broken link) stops after KIT_WALK_MAX nodes. Returns a malloc'd array of
 * the nodes met, in order, and their count in *count (0 and null for an
 * empty list or when memory runs out). */
kit_item *kit_collect(const void *first, const kit_links *links, int *count) {
    int n = 0;
    for (const void *cur = first; cur && n < KIT_WALK_MAX;) {
        n++;
        cur = links->next(cur);
        if (cur == first)
            break;
    }
    *count = 0;
    if (n == 0)
        return NULL;
    kit_item *items = malloc(sizeof *items * (size_t)n);
    if (!items)
        return NULL;
    const void *cur = first;
    for (int i = 0; i < n; i++) {
        items[i].value = links->value(cur);
        items[i].address = cur;
        items[i].next = links->next(cur);
        items[i].prev = links->prev ? links->prev(cur) : NULL;
        cur = items[i].next;
    }
    *count = n;
    return items;
}

/* Releases every node of the list (each one allocated by the deliverable
 * with malloc). */
void kit_release_list(const void *first, const kit_links *links) {
    int n;
    kit_item *items = kit_collect(first, links, &n);
    for (int i = 0; i < n; i++)
        free((void *)items[i].address);
    free(items);
}
