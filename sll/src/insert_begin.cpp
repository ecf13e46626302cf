#include "libsll.h"

// Adds a typed node in front of the list and returns it as the new head; the
// list stays as it is if no node can be made.
node *insert_begin(node *head) {
    node *fresh = create_node();
    if (!fresh)
        return head;
    fresh->next = head;
    return fresh;
}
