// Linear doubly linked list of 8-bit characters. The caller keeps the head
// variable (null for the empty list) and passes its address, head_ref; the
// operations write a new head there whenever the first node changes. The head
// is the node whose prev is null, the last node the one whose next is null.
//
// Characters travel as int: a node keeps the low 8 bits of the value it is
// given. Positions count nodes from 1. Refusals print "Invalid Insertion" or
// "empty list" (no line break) and change nothing.
#ifndef DLIST_H
#define DLIST_H

#include <collection_api.h>

typedef struct dlist {
    struct dlist *prev;
    signed char data;
    struct dlist *next;
} dlist;

COLLECTION_BEGIN_DECLS

void insert_before_num(dlist **head_ref, dlist *node, int num);
void insert_after_num(dlist **head_ref, dlist *node, int num);
void insert_before_pos(dlist **head_ref, int pos, int num);
void insert_penul(dlist **head_ref, int num);
int delete_num(dlist **head_ref, int num);
int delete_after_num(dlist **head_ref, int num);
int delete_before_num(dlist **head_ref, int num);
void delete_after_pos(dlist **head_ref, int pos);
void delete_before_pos(dlist **head_ref, int pos);
void delete_penul(dlist **head_ref);

// Companion: the first node, from the head on, holding the character num
// (its low 8 bits); null when none does.
dlist *search(dlist **head_ref, int num);

COLLECTION_END_DECLS

#endif // DLIST_H
