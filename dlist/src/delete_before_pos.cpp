// Character list: deletion before a position.
#include "links.h"

// Hands the character of the node at position pos - 1 to delete_num. Prints
// "Invalid Insertion" when pos - 1 names no node (empty list included).
// O(n): a walk to pos - 1, then delete_num searches for its character from the head.
void delete_before_pos(dlist **head_ref, int pos) {
    delete_char_at(head_ref, pos - 1LL);
}
