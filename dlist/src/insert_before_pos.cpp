// Character list: insertion by position.
#include "links.h"

// Links a new node just before the node at position pos - 1, so that it
// takes that position (pos 2: the new head). When pos - 1 names no node
// (pos <= 1, pos > count + 1, empty list) insert_before_num refuses with
// "Invalid Insertion".
// O(pos): a walk to position pos - 1.
void insert_before_pos(dlist **head_ref, int pos, int num) {
    insert_before_num(head_ref, node_at(*head_ref, pos - 1LL), num);
}
