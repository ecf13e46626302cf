// Character list: deletion of the last but one node.
#include "links.h"

// Hands the last node's character to delete_before_num, which removes the
// node before the node that search yields for it. An empty list prints
// "empty list"; a one-node list is left as it is.
// O(n): a walk to the last node, then a search for its character.
void delete_penul(dlist **head_ref) {
    if (!*head_ref)
        say(empty_list);
    else
        delete_before_num(head_ref, last_node(*head_ref)->data);
}
