// Character list: insertion after a given node.
#include "links.h"

// Links a new node holding the low 8 bits of num just after node; the head
// never changes. Without a node or without memory prints "Invalid Insertion"
// and changes nothing.
void insert_after_num(dlist **head_ref, dlist *node, int num) {
    link_beside(head_ref, node, num, Side::next);
}
