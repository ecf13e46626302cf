// Queries and insertions of the circular doubly linked list (module dcll_insert).
//
// Invariant kept by every operation: the head variable names the first node,
// the tail variable the last one, tail->next == head and head->prev == tail.
// An operation that would have to move a variable it was not given refuses.
#include <cstdlib>
#include <cstdio>

#include "ring.h"

namespace {

dcll *new_node(int value) {
    dcll *n = static_cast<dcll *>(std::malloc(sizeof(dcll)));
    if (n)
        n->data = value;
    return n;
}

// Links n between x and its successor.
void link_after(dcll *x, dcll *n) {
    n->next = x->next;
    n->prev = x;
    x->next->prev = n;
    x->next = n;
}

// Inserts a node holding value after x. When x is the last node the new node
// becomes the last one, which needs the tail variable: without it (tail null)
// the insertion is refused.
int insert_after(dcll *x, dcll **tail, dcll *head, int value) {
    bool last = x->next == head;
    if (last && !tail)
        return 0;
    dcll *n = new_node(value);
    if (!n)
        return 0;
    link_after(x, n);
    if (last)
        *tail = n;
    return 1;
}

// Inserts a node holding value between the tail and the head; `end` names the
// variable (head or tail) that takes the new node. An empty list gets its first node.
int insert_at_seam(dcll **head, dcll **tail, int value, dcll **end) {
    if (!*head)
        return i_at_start(head, tail, value);
    dcll *n = new_node(value);
    if (!n)
        return 0;
    link_after(*tail, n);
    *end = n;
    return 1;
}

// Inserts after the first node holding v (one lap); refuses when v is absent.
int insert_after_value(dcll **head, int value, int v) {
    dcll *x = *head ? ring_find(*head, v) : nullptr;
    return x ? insert_after(x, nullptr, *head, value) : 0;
}

} // namespace

// Returns 1 when the list is empty (null head), else 0.
int isEmpty(dcll **head) {
    return *head == nullptr;
}

// Creates the one-node list in an empty list. Returns 1; 0 when the list is
// not empty (its nodes would be lost) or no memory can be had.
int i_at_start(dcll **head, dcll **tail, int value) {
    if (*head)
        return 0;
    dcll *n = new_node(value);
    if (!n)
        return 0;
    n->next = n->prev = n;
    *head = *tail = n;
    return 1;
}

// Inserts a new first node (in an empty list, the only node). Returns 1, or 0
// without memory.
int i_at_begin(dcll **head, dcll **tail, int value) {
    return insert_at_seam(head, tail, value, head);
}

// Inserts a new last node (in an empty list, the only node). Returns 1, or 0
// without memory.
int i_at_end(dcll **head, dcll **tail, int value) {
    return insert_at_seam(head, tail, value, tail);
}

// Links a new node after the node p - 1 steps from the head (the head when
// p <= 1). Refuses (0) on an empty list, without memory, or when that node is
// the last one (the tail variable is not given).
// O(n): a count of the ring, then p - 1 steps taken modulo the count.
int i_at_pos(dcll **head, int value, int p) {
    if (!*head)
        return 0;
    return insert_after(ring_step(*head, p - 1LL), nullptr, *head, value);
}

// Links a new node after the node p + 1 steps from the head (the head when
// p <= -1). Refuses as i_at_pos does.
// O(n): a count of the ring, then p + 1 steps taken modulo the count.
int i_after_pos(dcll **head, int value, int p) {
    if (!*head)
        return 0;
    return insert_after(ring_step(*head, p + 1LL), nullptr, *head, value);
}

// Links a new node after the first node holding v, searching one lap from the
// head. Refuses (0) when v is absent, the list empty, memory short, or the
// match is the last node.
// O(n): a search of at most one lap.
int i_before_num(dcll **head, int value, int v) {
    return insert_after_value(head, value, v);
}

// Same placement and refusals as i_before_num.
// O(n): a search of at most one lap.
int i_after_num(dcll **head, int value, int v) {
    return insert_after_value(head, value, v);
}

// Links a new node after the node at 1-based position size / 2 (at least 1,
// so lists of one or two nodes take it after the head). An empty list gets
// its first node. Returns 1, or 0 without memory.
// O(n): size walks the ring, then half of it again.
int i_at_mid(dcll **head, dcll **tail, int value) {
    if (!*head)
        return i_at_start(head, tail, value);
    int m = size(head, tail) / 2;
    return insert_after(ring_step(*head, m - 1LL), tail, *head, value);
}

// Links a new node right before the last node; in a one-node list the new
// node becomes the first node. Refuses (0) on an empty list or without memory.
// O(1): the last node is head->prev.
int i_Penultimate(dcll **head, int value) {
    if (!*head)
        return 0;
    dcll *n = new_node(value);
    if (!n)
        return 0;
    dcll *last = (*head)->prev;
    link_after(last->prev, n);
    if (last == *head)
        *head = n; // one node: the new node now precedes it
    return 1;
}

// Prints every value from the head to the tail as "\t%d\t". An empty list
// prints nothing.
// O(n): one walk from head to tail.
void display(dcll **head, dcll **tail) {
    dcll *x = *head;
    if (!x)
        return;
    // Invariant: every node before x has been printed; x is within one lap.
    while (x != *tail && x->next != *head) {
        std::printf("\t%d\t", x->data);
        x = x->next;
    }
    std::printf("\t%d\t", x->data);
}

// Returns the number of next steps from the head to the tail: the node count
// minus one, and 0 for an empty list.
// O(n): one walk from head to tail.
int size(dcll **head, dcll **tail) {
    int steps = 0;
    if (!*head)
        return 0;
    for (dcll *x = *head; x != *tail && x->next != *head; x = x->next)
        ++steps;
    return steps;
}
