// Character list: insertion before the last node.
#include "links.h"

// Links a new node just before the last node (in a one-node list, as the new
// head). An empty list prints "empty list".
// O(n): a walk to the last node.
void insert_penul(dlist **head_ref, int num) {
    if (!*head_ref)
        say(empty_list);
    else
        insert_before_num(head_ref, last_node(*head_ref), num);
}
