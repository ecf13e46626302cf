/*
 * Circular singly linked list of integers, second edition (Singly Circular).
 *
 * The same ring as csll: the caller holds the head, the last node points back
 * to the head, the empty list is a null head, positions are 1-based. Every
 * insertion and deletion returns the head after the operation. Each operation
 * is an object module of its own (scll_<unit>.o).
 *
 * Names shared with the other list editions: libsll, the pointer-to-head
 * list, the circular list (csll_*.o) and its second edition (scll_*.o) each
 * define create_node and node_count, and several insert_ and delete_ names,
 * each with a signature of its own. Linking two editions into one program
 * binds every caller to one of the definitions, without a warning: link one
 * edition per program.
 */
#ifndef SCLL_SCLL_H
#define SCLL_SCLL_H

#include <collection_api.h>

COLLECTION_BEGIN_DECLS

/* One node of the ring. */
typedef struct s_list {
    int data;            /* the value kept in the node */
    struct s_list *next; /* the following node; the last node's next is the head */
} scll;

/* --- queries ---------------------------------------------------------------- */

/* Node at pos: pos <= 1 gives the head, larger positions go on around the ring.
 * Null for the empty list. */
COLLECTION_API scll *return_pos_node(scll *head, int pos);

/* The last node (the head itself in a one-node ring); null for the empty list. */
COLLECTION_API scll *getlast_node(scll *head);

/* --- insertions --------------------------------------------------------------- */

COLLECTION_API scll *insert_before_num_pos(scll *head, int num);
COLLECTION_API scll *insert_after_num_pos(scll *head, int num);
COLLECTION_API scll *insert_penultimate_node(scll *head);
COLLECTION_API scll *insert_before_n_pos(scll *head, int pos);

/* --- deletions ---------------------------------------------------------------- */

COLLECTION_API scll *delete_begin(scll *head);
COLLECTION_API scll *delete_n_pos(scll *head, int pos);
COLLECTION_API scll *delete_after_n_pos(scll *head, int pos);
/* Unit delete_before_n_pos: removes the node at pos, 2 <= pos <= count - 1. */
COLLECTION_API scll *delete_insert_before_n_pos(scll *head, int pos);
COLLECTION_API scll *delete_after_num_pos(scll *head, int num);
COLLECTION_API scll *delete_before_num_pos(scll *head, int num);
COLLECTION_API scll *delete_penultimate_node(scll *head);

/* --- companions ----------------------------------------------------------------
 * The edition calls these but no module of it defines them; link the
 * companion units (or your own) with the modules that take them. */

/* Number of nodes; prints "Linked List is empty" and returns 0 for the empty list. */
COLLECTION_API int node_count(scll *head);
/* Prompts "\nEnter The Data:" and reads the value ("%d") into a new node;
 * null after "\nMalloc Is failed..." when memory runs out. */
COLLECTION_API scll *create_node(void);
/* A new node from create_node becomes the head; returns the new head. */
COLLECTION_API scll *insert_begin(scll *head);
/* Removes the last node; "\nLinked List Is empty" for the empty list. */
COLLECTION_API scll *delete_end(scll *head);

COLLECTION_END_DECLS

#endif /* SCLL_SCLL_H */
