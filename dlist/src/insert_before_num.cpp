// Character list: insertion before a given node.
#include "links.h"

// Links a new node holding the low 8 bits of num just before node (as the new
// head when node is the head). Without a node or without memory prints
// "Invalid Insertion" and changes nothing.
void insert_before_num(dlist **head_ref, dlist *node, int num) {
    link_beside(head_ref, node, num, Side::prev);
}
