// libsll: a linear singly linked list of integers.
//
// A list is the pointer to its first node (the head); a null head is the empty
// list. Every insertion and deletion takes the current head and returns the
// head of the resulting list, which the caller stores in place of the one it
// passed. Positions are 1-based. An operation that refuses prints a fixed
// message on standard output and returns the head unchanged.
//
// Nodes come only from create_node, which asks the user for the value on
// standard input; the deletion that unlinks a node releases it.
#ifndef LIBSLL_H
#define LIBSLL_H

#include <collection_api.h>

COLLECTION_BEGIN_DECLS

typedef struct node {
    int data;
    struct node *next;
} node;
typedef node sll;

// Core
COLLECTION_API node *create_node(void);
COLLECTION_API int node_count(node *head);
COLLECTION_API node *getlast_node(node *head);
COLLECTION_API node *return_pos_node(node *head, int pos);
COLLECTION_API void display_list(node *head);

// Insertion: each adds one node whose value the user types.
COLLECTION_API node *insert_begin(node *head);
COLLECTION_API node *insert_end(node *head);
COLLECTION_API node *insert_n_pos(node *head, int pos);
COLLECTION_API node *insert_before_n_pos(node *head, int pos);
COLLECTION_API node *insert_after_n_pos(node *head, int pos);
COLLECTION_API node *insert_before_num_pos(node *head, int num);
COLLECTION_API node *insert_after_num_pos(node *head, int num);
COLLECTION_API node *insert_middle(node *head);
COLLECTION_API node *penultimate_node(node *head);

// Deletion: each removes at most one node and releases it.
COLLECTION_API node *delete_begin(node *head);
COLLECTION_API node *delete_end(node *head);
COLLECTION_API node *delete_n_pos(node *head, int pos);
COLLECTION_API node *delete_after_n_pos(node *head, int pos);
COLLECTION_API node *delete_before_n_pos(node *head, int pos);
COLLECTION_API node *delete_after_num_pos(node *head, int num);
COLLECTION_API node *delete_before_num_pos(node *head, int num);
COLLECTION_API node *delete_at_middle(node *head);
COLLECTION_API node *delete_penultimate_node(node *head);

COLLECTION_END_DECLS

#endif // LIBSLL_H
