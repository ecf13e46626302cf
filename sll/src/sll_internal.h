// What the libsll operations share inside the library: their fixed messages
// and the one relinking step of every insertion. Nothing here is exported.
#pragma once

#include <cstdlib>

#include "libsll.h"

namespace {

constexpr char position_wrong_line[] = "\nSorry Your Given position Is Wrong.....";
constexpr char number_not_found[] = "Your number Not Found In Linked List";
constexpr char list_empty_line[] = "\nLinked List Is Empty";
constexpr char list_is_empty[] = "\nList Is empty";
constexpr char position_wrong[] = "\nYour Position Is wrong";
constexpr char number_not_found_line[] = "\nNumber is Not Found In Linked List";

// Links fresh right after x: fresh takes x's successor, x points to fresh.
inline void link_after(node *x, node *fresh) {
    fresh->next = x->next;
    x->next = fresh;
}

// Puts a typed node at position pos, 1 <= pos <= count, and returns the head
// (the new node when pos is 1); the list is unchanged if no node can be made.
inline node *insert_typed_at(node *head, int pos) {
    node *fresh = create_node();
    if (!fresh)
        return head;
    if (pos == 1) {
        fresh->next = head;
        return fresh;
    }
    link_after(return_pos_node(head, pos - 1), fresh);
    return head;
}

// Unlinks the successor of x and releases it (x must have one).
inline void unlink_after(node *x) {
    node *gone = x->next;
    x->next = gone->next;
    std::free(gone);
}

} // namespace
