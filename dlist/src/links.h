// Link surgery shared by the character-list units. Everything here is static
// inline: each unit keeps a private copy and exports only its own operation.
#ifndef DLIST_LINKS_H
#define DLIST_LINKS_H

#include <cstdio>
#include <cstdlib>

#include <dlist.h>

static inline void say(const char *message) {
    std::printf("%s", message);
}
static constexpr char invalid_insertion[] = "Invalid Insertion";
static constexpr char empty_list[] = "empty list";

// Links a new node holding num beside node: on its `near` side (&dlist::prev:
// before it, &dlist::next: after it); `far` is the other side. Only a new node
// before the head changes the head variable. Without a node, or without
// memory, prints "Invalid Insertion" and changes nothing.
static inline void link_beside(dlist **head_ref, dlist *node, int num, dlist *dlist::*near,
                               dlist *dlist::*far) {
    dlist *n = node ? static_cast<dlist *>(std::malloc(sizeof(dlist))) : nullptr;
    if (!n) {
        say(invalid_insertion);
        return;
    }
    n->data = static_cast<signed char>(num); // keeps the low 8 bits
    n->*near = node->*near;
    n->*far = node;
    if (dlist *old = node->*near)
        old->*far = n;
    else if (near == &dlist::prev)
        *head_ref = n;
    node->*near = n;
}

// Unlinks x from the list and releases it; the successor of a removed head
// becomes the head (with a null prev).
static inline void unlink_node(dlist **head_ref, dlist *x) {
    if (x->prev)
        x->prev->next = x->next;
    else
        *head_ref = x->next;
    if (x->next)
        x->next->prev = x->prev;
    std::free(x);
}

// Removes the node `search` yields for num (side null) or its neighbour on
// `side`. Returns 1, or 0 when the list is empty, num is not found or there
// is no neighbour on that side.
static inline int remove_found(dlist **head_ref, int num, dlist *dlist::*side) {
    if (!*head_ref)
        return 0;
    dlist *x = search(head_ref, num);
    if (x && side)
        x = x->*side;
    if (!x)
        return 0;
    unlink_node(head_ref, x);
    return 1;
}

// The node at 1-based position pos, or null when pos names no node.
static inline dlist *node_at(dlist *head, long long pos) {
    if (pos < 1)
        return nullptr;
    while (head && --pos > 0)
        head = head->next;
    return head;
}

// The last node of a non-empty list.
static inline dlist *last_node(dlist *head) {
    while (head->next)
        head = head->next;
    return head;
}

// Removes, through delete_num, the character of the node at position pos;
// prints "Invalid Insertion" when pos names no node.
static inline void delete_char_at(dlist **head_ref, long long pos) {
    if (dlist *x = node_at(*head_ref, pos))
        delete_num(head_ref, x->data);
    else
        say(invalid_insertion);
}

#endif // DLIST_LINKS_H
