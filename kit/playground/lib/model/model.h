/*
 * The model: a structure's state as the driver found it by walking it, in
 * plain arrays that every renderer reads, whatever the driver's node layout.
 */
#ifndef KIT_MODEL_H
#define KIT_MODEL_H

#ifdef __cplusplus
extern "C" {
#endif

/* One element of a list picture, as the driver found it. */
typedef struct kit_item {
    int value;
    const void *address; /* the node (for --addresses) */
    const void *next;    /* its links (for --addresses and DOT) */
    const void *prev;
} kit_item;

typedef enum kit_list_kind {
    KIT_LIST, /* LABEL -> [1] -> [5] -> NULL */
    KIT_RING, /* LABEL -> [1] -> [5] -> back to [1] */
    KIT_DCLL, /* LABEL -> [1] <-> [5] <-> back to [1] */
    KIT_DLIST /* LABEL: NULL <- [a] <-> [b] -> NULL */
} kit_list_kind;

/* How a driver's nodes link: the next node (null at the end), the previous
 * one (the member is null for singly linked nodes), and the value. */
typedef struct kit_links {
    const void *(*next)(const void *node);
    const void *(*prev)(const void *node);
    int (*value)(const void *node);
} kit_links;

enum { KIT_WALK_MAX = 1000000 }; /* a guard against a broken list that never ends */

/* The nodes from first on, to a null link or back to first (see collect_list.c). */
kit_item *kit_collect(const void *first, const kit_links *links, int *count);
/* Releases with free() every node of a list. */
void kit_release_list(const void *first, const kit_links *links);

/* A tree in pre-order: node i has key, colour and the indexes of its
 * children (-1 when missing); node 0 is the root. */
typedef struct kit_tree_node {
    int key;
    int color; /* 1 red, 0 black, anything else shown as ? */
    int left, right;
} kit_tree_node;

/* Writes the verdict on the red-black rules into verdict ("red-black rules
 * hold" or the first broken rule); returns 1 when the rules hold. */
int kit_check_tree(const kit_tree_node *nodes, int n, char *verdict, int verdict_size);

#ifdef __cplusplus
}
#endif

#endif /* KIT_MODEL_H */
