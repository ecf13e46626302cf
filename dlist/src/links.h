// Link surgery shared by the character-list units. Everything here has
// internal linkage: each unit keeps a private copy and exports only its own
// operation.
#ifndef DLIST_LINKS_H
#define DLIST_LINKS_H

#include <cstdio>
#include <cstdlib>

#include <dlist.h>

namespace {

inline void say(const char *message) {
    std::printf("%s", message);
}

constexpr char invalid_insertion[] = "Invalid Insertion";
constexpr char empty_list[] = "empty list";

// The two sides of a node, so that each mirror-image case is written once.
enum class Side { prev, next };

constexpr Side opposite(Side s) {
    return s == Side::prev ? Side::next : Side::prev;
}

// The neighbour of `n` on side `s`.
inline dlist *neighbour(const dlist *n, Side s) {
    return s == Side::prev ? n->prev : n->next;
}

// The link of `n` that holds its neighbour on side `s`, to store a new one in.
inline dlist **link(dlist *n, Side s) {
    return s == Side::prev ? &n->prev : &n->next;
}

// Links a new node holding num beside node, on side `s` (Side::prev: before
// it, Side::next: after it). Only a new node before the head changes the head
// variable. Without a node, or without memory, prints "Invalid Insertion" and
// changes nothing.
inline void link_beside(dlist **head_ref, dlist *node, int num, Side s) {
    dlist *n = node ? static_cast<dlist *>(std::malloc(sizeof(dlist))) : nullptr;
    if (!n) {
        say(invalid_insertion);
        return;
    }
    n->data = static_cast<signed char>(num); // keeps the low 8 bits
    dlist *old = neighbour(node, s);
    *link(n, s) = old;
    *link(n, opposite(s)) = node;
    if (old)
        *link(old, opposite(s)) = n;
    else if (s == Side::prev)
        *head_ref = n;
    *link(node, s) = n;
}

// Unlinks x from the list and releases it; the successor of a removed head
// becomes the head (with a null prev).
inline void unlink_node(dlist **head_ref, dlist *x) {
    if (x->prev)
        x->prev->next = x->next;
    else
        *head_ref = x->next;
    if (x->next)
        x->next->prev = x->prev;
    std::free(x);
}

// Removes the node `search` yields for num (`beside` false) or its neighbour
// on side `s` (`beside` true). Returns 1, or 0 when the list is empty, num is
// not found or there is no neighbour on that side.
inline int remove_found(dlist **head_ref, int num, bool beside, Side s) {
    if (!*head_ref)
        return 0;
    dlist *x = search(head_ref, num);
    if (x && beside)
        x = neighbour(x, s);
    if (!x)
        return 0;
    unlink_node(head_ref, x);
    return 1;
}

// The node at 1-based position pos, or null when pos names no node.
inline dlist *node_at(dlist *head, long long pos) {
    if (pos < 1)
        return nullptr;
    while (head && --pos > 0)
        head = head->next;
    return head;
}

// The last node of a non-empty list.
inline dlist *last_node(dlist *head) {
    while (head->next)
        head = head->next;
    return head;
}

// Removes, through delete_num, the character of the node at position pos;
// prints "Invalid Insertion" when pos names no node.
inline void delete_char_at(dlist **head_ref, long long pos) {
    if (dlist *x = node_at(*head_ref, pos))
        delete_num(head_ref, x->data);
    else
        say(invalid_insertion);
}

} // namespace

#endif // DLIST_LINKS_H
