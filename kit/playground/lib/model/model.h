/*
 * The model: one description of a structure's state, which the driver
 * fills by walking its own structure and which every view renders (the
 * picture, Graphviz, JSON; see kit/pictures/README.md, "The model").
 *
 *   kind     list, ring, dring, dlist, queue, stack, tree, array, word, grid
 *   nodes    the nodes met by the walk (lists from the head, trees in
 *            pre-order): a session-wide id, the value, the colour, the address
 *   links    {from, to, name}: next/prev or left/right, to a node or null,
 *            or KIT_LOST for a link that could not be followed (left out
 *            of the JSON)
 *   roots    the named entries: head, tail, root (a node or null); front,
 *            rear, top (an index, or null for -1)
 *   cells    queue slots, stack items, array elements, word bits, grid values
 *   marked   the cells a view marks (queue slots in use, bits worked on, ...)
 *   problems the faults found, as the sentences the picture prints
 */
#ifndef KIT_MODEL_H
#define KIT_MODEL_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef enum kit_kind {
    KIT_KIND_LIST,  /* linear singly linked list */
    KIT_KIND_RING,  /* circular singly linked list */
    KIT_KIND_DRING, /* circular doubly linked list */
    KIT_KIND_DLIST, /* linear doubly linked list of characters */
    KIT_KIND_QUEUE,
    KIT_KIND_STACK,
    KIT_KIND_TREE,
    KIT_KIND_ARRAY,
    KIT_KIND_WORD,
    KIT_KIND_GRID
} kit_kind;

/* "list", "ring", ... */
const char *kit_kind_name(kit_kind kind);

enum {
    KIT_NULL = -1, /* a link or root that is null */
    KIT_LOST = -2, /* a link that could not be followed */
    KIT_ROOTS_MAX = 2,
    KIT_PROBLEMS_MAX = 4,
    KIT_PROBLEM_SIZE = 256,
    KIT_WALK_MAX = 1000000 /* nodes a walk visits before it stops */
};

typedef struct kit_node {
    int id;              /* the session's number for this address */
    int value;           /* a dlist node: the character's byte */
    int color;           /* a tree node: the colour as read (1 red, 0 black) */
    const void *address; /* the node */
} kit_node;

typedef struct kit_link {
    int from;           /* index of the node in nodes */
    int to;             /* index of the node it leads to, KIT_NULL, or KIT_LOST */
    const char *name;   /* "next", "prev", "left", "right" */
    const void *target; /* the link as read (--addresses) */
    int again;          /* a tree link to a node met before (a loop) */
} kit_link;

typedef struct kit_root {
    const char *name; /* "head", "tail", "root", "front", "rear", "top" */
    int to;           /* a node index (node kinds) or the index as stored */
    int null;         /* 1: a null pointer, or the index -1 */
} kit_root;

typedef struct kit_model {
    kit_kind kind;
    const char *label;
    kit_node *nodes;
    int node_count, node_room;
    kit_link *links;
    int link_count, link_room;
    kit_root roots[KIT_ROOTS_MAX];
    int root_count;
    int *cells;
    int cell_count, cell_room;
    int *marked;
    int marked_count, marked_room;
    char problems[KIT_PROBLEMS_MAX][KIT_PROBLEM_SIZE];
    int problem_count;
} kit_model;

/* --- building a model ------------------------------------------------------ */

/* Empties the model (its memory is kept for the next description). */
void kit_model_start(kit_model *m, kit_kind kind, const char *label);
/* Releases the model's memory. */
void kit_model_free(kit_model *m);
/* Makes room for count elements of size bytes in *array, whose room for
 * *room is kept and doubled as needed (never made smaller); returns 0 when
 * memory runs out (*array is then as it was). */
int kit_reserve(void **array, int count, int *room, size_t size);
/* Makes to a copy of from, in to's memory (which only grows); returns 0
 * when memory runs out (to is then unchanged). */
int kit_model_copy(kit_model *to, const kit_model *from);

/* Appends a node (its id from kit_id_of); returns its index. */
int kit_model_node(kit_model *m, const void *address, int value, int color);
void kit_model_link(kit_model *m, int from, int to, const char *name, const void *target);
void kit_model_root(kit_model *m, const char *name, int to, int null);
void kit_model_cell(kit_model *m, int value);
void kit_model_mark(kit_model *m, int index);
/* Adds a problem sentence (printf format); the first KIT_PROBLEMS_MAX are kept. */
void kit_model_problem(kit_model *m, const char *format, ...) __attribute__((format(printf, 2, 3)));

/* The named link of node i, or null. */
const kit_link *kit_model_find(const kit_model *m, int i, const char *name);

/* --- node ids ------------------------------------------------------------------ */

/* The session's id of an address: the one it had when first seen, or the
 * next free number (1, 2, 3, ...). */
int kit_id_of(const void *address);
/* Forgets every address; the next id is 1 again. */
void kit_ids_forget(void);

/* --- walking a list -------------------------------------------------------- */

/* How a driver's list nodes link: the next node (null at the end), the
 * previous one (the member is null for singly linked nodes), and the value. */
typedef struct kit_links {
    const void *(*next)(const void *node);
    const void *(*prev)(const void *node);
    int (*value)(const void *node);
} kit_links;

/* Describes the list from first: the nodes from first along next until a
 * null link, the way back to first, a node met before (a loop) or
 * KIT_WALK_MAX nodes; its links, the root "head" and the problems (a loop,
 * a ring that does not close, a wrong prev). A linear list that comes back
 * to its first node is described as a ring; a dlist that does is a loop. */
void kit_model_list(kit_model *m, kit_kind kind, const char *label, const void *first,
                    const kit_links *links);

/* Releases with free() every node of the list from first (each node once,
 * however the list is broken). */
void kit_release_list(const void *first, const kit_links *links);

/* --- trees ----------------------------------------------------------------------- */

/* How a driver's tree nodes link. */
typedef struct kit_tree_links {
    const void *(*left)(const void *node);
    const void *(*right)(const void *node);
    int (*key)(const void *node);
    int (*color)(const void *node);
} kit_tree_links;

/* Describes the tree from root in pre-order: nodes, their left and right
 * links, the root "root", and as its problem the first broken red-black
 * rule (or a link back to a node met before). */
void kit_model_tree(kit_model *m, const char *label, const void *root, const kit_tree_links *links);

/* The verdict on the red-black rules of a tree model: "red-black rules
 * hold" or the first broken rule; returns 1 when the rules hold. */
int kit_check_tree(const kit_model *m, char *verdict, int verdict_size);

/* --- records and words ---------------------------------------------------------- */

enum { KIT_QUEUE_SLOTS = 10 };

/* The circular queue: the ten slots as stored, front and rear, the slots
 * in use marked from front to rear; a problem when an index lies outside
 * the slots. */
void kit_model_queue(kit_model *m, const char *label, int front, int rear, const int *items);
/* The slots in use: 0 for an empty or broken queue. */
int kit_queue_count(int front, int rear);

/* The stack: items[0..top] and top; a problem when top lies past capacity. */
void kit_model_stack(kit_model *m, const char *label, int top, const int *items, int capacity);

/* A 32-bit word: cell i is bit i; the bits of mask are marked. */
void kit_model_word(kit_model *m, const char *label, unsigned word, unsigned mask);
unsigned kit_model_word_value(const kit_model *m);
unsigned kit_model_word_mask(const kit_model *m);

/* An array of n integers. */
void kit_model_array(kit_model *m, const char *label, const int *items, int n);

/* A 9 x 9 grid, row-major; the cells where marked[i] is not 0 are marked. */
void kit_model_grid(kit_model *m, const char *label, const int *cells, const int *marked);

#ifdef __cplusplus
}
#endif

#endif /* KIT_MODEL_H */
