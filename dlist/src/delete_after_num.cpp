// Character list: deletion after the node holding a character.
#include "links.h"

// Removes the node after the one that search yields for num. Returns 1, or 0
// when the list is empty, no node holds num or that node is the last one.
int delete_after_num(dlist **head_ref, int num) {
    return remove_found(head_ref, num, true, Side::next);
}
