// Pointer-to-head edition of the linear singly linked list of integers.
// The caller owns the head variable (null for the empty list) and passes its
// address; operations store a new first node there. Values are arguments,
// nothing is printed, and results are 1 (done) or 0 (refused, list unchanged).
// Positions count nodes from 1; position 0 means before the first node.
#ifndef SINGLE_LINKED_LIST_H
#define SINGLE_LINKED_LIST_H

#include <collection_api.h>

typedef struct node {
    int data;
    struct node *next;
} node, sll;

COLLECTION_BEGIN_DECLS

int insert_at_begining(node **head, int data);
int insert_after_n_pos(node **head, int pos, int key);

// Companions the two operations rely on.
node *create_node(int data);
int node_count(node **head);
int insert_at_end(node **head, int data);

COLLECTION_END_DECLS

#endif // SINGLE_LINKED_LIST_H
