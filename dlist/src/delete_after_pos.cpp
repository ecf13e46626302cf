// Character list: deletion by position.
#include "links.h"

// Hands the character of the node at position pos to delete_num. Prints
// "Invalid Insertion" when pos names no node (empty list included).
// O(n): a walk to pos, then delete_num searches for its character from the head.
void delete_after_pos(dlist **head_ref, int pos) {
    delete_char_at(head_ref, pos);
}
