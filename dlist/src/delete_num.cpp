// Character list: deletion of the node holding a character.
#include "links.h"

// Removes the node that search yields for num. Returns 1, or 0 when the list
// is empty or no node holds num.
int delete_num(dlist **head_ref, int num) {
    return remove_found(head_ref, num, false, Side::next);
}
