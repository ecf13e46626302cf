// Character list: deletion before the node holding a character.
#include "links.h"

// Removes the node before the one that search yields for num (that node
// becomes the head when the removed node was the head). Returns 1, or 0 when
// the list is empty, no node holds num or that node is the head.
int delete_before_num(dlist **head_ref, int num) {
    return remove_found(head_ref, num, true, Side::prev);
}
