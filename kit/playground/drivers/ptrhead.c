/*
 * Playground driver for the pointer-to-head list: its two object modules
 * and their companions. The operations take the address of the driver's
 * head variable and write a new first node there; values are arguments,
 * nothing is typed, and each returns 1 (done) or 0 (refused).
 */
#include "driver_commands.h"
#include "single_linked_list.h"
#define NODE node

static node *head;

LIST_MODEL(KIT_KIND_LIST, NULL)

RESULT(insert_at_begining, insert_at_begining(&head, ARG(0)))
RESULT(insert_after_n_pos, insert_after_n_pos(&head, ARG(0), ARG(1)))
RESULT(insert_at_end, insert_at_end(&head, ARG(0)))
RESULT(node_count, node_count(&head))

static const kit_command commands[] = {
    OP(insert_at_begining, "DATA", "add DATA as the first node"),
    OP(insert_after_n_pos, "POS KEY", "add KEY after node POS (0: before the first)"),
    OP(insert_at_end, "DATA", "add DATA as the last node (a companion)"),
    OP(node_count, "", "count the nodes (a companion)"),
};

PLAYGROUND_MAIN("ptrhead", "ptrhead: a singly linked list updated through &head (object "
                           "modules); the playground keeps the head")
