// Circular doubly linked list of integers, kept through two variables of the
// caller: the head (first node) and the tail (last node), both null for the
// empty list. Every operation takes the address of the head variable, and the
// address of the tail variable where it may have to move the tail.
//
// The ring closes both ways: tail->next is the head and head->prev is the tail.
// Positional arguments are step counts: the node k steps from the head is the
// one reached by following `next` k times; counts wrap around the ring.
//
// Insertions and deletions return 1 when they changed the list and 0 when
// they refused (empty list, value absent, no memory, or a change that would
// move a variable the operation was not given); a refusal changes nothing.
// Nothing is printed except by display().
#ifndef DCLL_H
#define DCLL_H

#include <collection_api.h>

typedef struct dcll {
    int data;
    struct dcll *next;
    struct dcll *prev;
} dcll;

COLLECTION_BEGIN_DECLS

// --- dcll_insert: queries and insertions ---
int isEmpty(dcll **head);
int i_at_start(dcll **head, dcll **tail, int value);
int i_at_begin(dcll **head, dcll **tail, int value);
int i_at_end(dcll **head, dcll **tail, int value);
int i_at_pos(dcll **head, int value, int p);
int i_after_pos(dcll **head, int value, int p);
int i_before_num(dcll **head, int value, int v);
int i_after_num(dcll **head, int value, int v);
int i_at_mid(dcll **head, dcll **tail, int value);
int i_Penultimate(dcll **head, int value);
void display(dcll **head, dcll **tail);
int size(dcll **head, dcll **tail);

// --- dcll_delete: deletions ---
int d_at_begin(dcll **head, dcll **tail);
int d_at_end(dcll **head, dcll **tail);
int d_before_pos(dcll **head, int p);
int d_at_pos(dcll **head, int p);
int d_after_pos(dcll **head, int p);
int d_before_num(dcll **head, int v);
int d_after_num(dcll **head, int v);
int d_at_mid(dcll **head, dcll **tail);
int d_Penultimate(dcll **head);

COLLECTION_END_DECLS

#endif // DCLL_H
