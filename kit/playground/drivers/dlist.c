/*
 * Playground driver for dlist, the linear doubly linked list of characters
 * (ten object modules and the search companion). No operation creates the
 * first node of an empty list, so the driver offers first_node for it, as
 * a learner's program would allocate it. A node argument is given by its
 * position from the head; characters may be typed as 'a' or as numbers.
 */
#include <stdlib.h>

#include "dlist.h"
#define NODE dlist
#include "driver_commands.h"

static dlist *head;

PREV_READER
LIST_MODEL(KIT_KIND_DLIST, prev_of)

/* The node at position pos (1 = the head), or null. */
static dlist *node_at(long long pos) {
    dlist *cur = head;
    for (long long i = 1; cur && i < pos; i++)
        cur = cur->next;
    return pos >= 1 ? cur : NULL;
}

static int run_first_node(const long long *v, int n) {
    (void)n;
    if (head)
        return kit_refuse("the list already has its first node");
    head = malloc(sizeof *head);
    if (!head)
        return kit_refuse("no memory");
    head->prev = head->next = NULL;
    head->data = (signed char)v[0];
    return KIT_DONE;
}

/* insert_before_num and insert_after_num take a node of the list. */
#define NODE_COMMAND(name)                                                                         \
    static int run_##name(const long long *v, int n) {                                             \
        (void)n;                                                                                   \
        dlist *node = node_at(v[0]);                                                               \
        if (!node)                                                                                 \
            return kit_refuse("NODE must be the position of a node of the list");                  \
        name(&head, node, (int)v[1]);                                                              \
        return KIT_DONE;                                                                           \
    }
NODE_COMMAND(insert_before_num)
NODE_COMMAND(insert_after_num)

COMMAND(insert_before_pos, insert_before_pos(&head, ARG(0), ARG(1)))
COMMAND(insert_penul, insert_penul(&head, ARG(0)))
COMMAND(delete_after_pos, delete_after_pos(&head, ARG(0)))
COMMAND(delete_before_pos, delete_before_pos(&head, ARG(0)))
COMMAND(delete_penul, delete_penul(&head))
RESULT(delete_num, delete_num(&head, ARG(0)))
RESULT(delete_after_num, delete_after_num(&head, ARG(0)))
RESULT(delete_before_num, delete_before_num(&head, ARG(0)))

static int run_search(const long long *v, int n) {
    (void)n;
    dlist *found = search(&head, (int)v[0]);
    if (found)
        printf("\nsearch returned the node of [%c]", found->data);
    else
        printf("\nsearch returned NULL");
    return KIT_DONE;
}

static const kit_command commands[] = {
    OP(first_node, "CHAR", "make the first node of the empty list (the caller's malloc)"),
    OP(insert_before_num, "NODE CHAR", "add CHAR before the node at position NODE"),
    OP(insert_after_num, "NODE CHAR", "add CHAR after the node at position NODE"),
    OP(insert_before_pos, "POS CHAR", "add CHAR so that it becomes node POS - 1, 2..count+1"),
    OP(insert_penul, "CHAR", "add CHAR before the last node"),
    OP(delete_num, "CHAR", "remove the first node holding CHAR"),
    OP(delete_after_num, "CHAR", "remove the node after the first node holding CHAR"),
    OP(delete_before_num, "CHAR", "remove the node before the first node holding CHAR"),
    OP(delete_after_pos, "POS", "remove the first node holding the character of node POS"),
    OP(delete_before_pos, "POS", "remove the first node holding the character of node POS - 1"),
    OP(delete_penul, "",
       "remove the node before the first node holding the last character (the last but one "
       "when that character is unique)"),
    OP(search, "CHAR", "find the first node holding CHAR (a companion)"),
};

PLAYGROUND_MAIN("dlist", "dlist: a doubly linked list of characters (dlist object "
                         "modules); the playground keeps the head")
