/*
 * Circular singly linked list of integers (csll).
 *
 * The caller holds a pointer to the head node; every node points to the next
 * one and the last node points back to the head (a one-node ring points to
 * itself). The empty list is a null head. Positions are 1-based.
 *
 * Every insertion and deletion takes the head and returns the head after the
 * operation; store the result in place of the head you passed. A refused
 * operation prints a fixed message on standard output and returns the list
 * unchanged. Each insertion that goes ahead asks for the new value through
 * create_node ("\nEnter The Data:", one "%d" read from standard input).
 *
 * Object modules: csll_other (the four helpers), csll_insert and csll_delete
 * (which take their helpers from csll_other).
 *
 * Names shared with the other list editions: libsll, the pointer-to-head
 * list, the circular list (csll_*.o) and its second edition (scll_*.o) each
 * define create_node and node_count, and several insert_ and delete_ names,
 * each with a signature of its own. Linking two editions into one program
 * binds every caller to one of the definitions, without a warning: link one
 * edition per program.
 */
#ifndef CSLL_SLL_H
#define CSLL_SLL_H

#include <collection_api.h>

COLLECTION_BEGIN_DECLS

/* One node of the ring. */
typedef struct s_list {
    int data;            /* the value kept in the node */
    struct s_list *next; /* the following node; the last node's next is the head */
} s_list, sll;

/* --- helpers (csll_other) ------------------------------------------------- */

/* Prompts "\nEnter The Data:", reads one "%d" (0 when no number can be read;
 * the offending input stays unread) and returns a new node with a null next.
 * Returns null after printing "\nMalloc Is failed..." when memory runs out. */
COLLECTION_API s_list *create_node(void);

/* Number of nodes; prints "Linked List is empty" and returns 0 for the empty list. */
COLLECTION_API int node_count(s_list *head);

/* The last node (the head itself in a one-node ring); null for the empty list. */
COLLECTION_API s_list *getlast_node(s_list *head);

/* Node at pos: pos <= 1 gives the head, larger positions go on around the ring
 * (count + 1 is the head again). Null for the empty list. */
COLLECTION_API s_list *return_pos_node(s_list *head, int pos);

/* --- insertions (csll_insert) --------------------------------------------- */

COLLECTION_API s_list *add_begin(s_list *head);
COLLECTION_API s_list *add_end(s_list *head);
COLLECTION_API s_list *insert_n_pos(s_list *head, int pos);
COLLECTION_API s_list *insert_befor_n_pos(s_list *head, int pos);
COLLECTION_API s_list *insert_after_n_pos(s_list *head, int pos);
COLLECTION_API s_list *insert_befor_num_pos(s_list *head, int num);
COLLECTION_API s_list *insert_after_num_pos(s_list *head, int num);
COLLECTION_API s_list *insert_middle(s_list *head);
COLLECTION_API s_list *penultinate_node(s_list *head);

/* --- deletions (csll_delete) ---------------------------------------------- */

COLLECTION_API s_list *delete_begin(s_list *head);
COLLECTION_API s_list *delete_end(s_list *head);
COLLECTION_API s_list *delete_n_pos(s_list *head, int pos);
COLLECTION_API s_list *delete_befor_n_pos(s_list *head, int pos);
COLLECTION_API s_list *delete_after_n_pos(s_list *head, int pos);
COLLECTION_API s_list *delete_after_num_pos(s_list *head, int num);
COLLECTION_API s_list *delete_befor_num_pos(s_list *head, int num);
COLLECTION_API s_list *delete_at_middle(s_list *head);
COLLECTION_API s_list *delete_penultinate_node(s_list *head);

COLLECTION_END_DECLS

#endif /* CSLL_SLL_H */
