/*
 * Playground driver for the second edition of the circular list: one object
 * module per operation, with the four companions they take from their link.
 * The driver holds the head.
 */
#include "scll.h"
/* The list macros of driver_commands.h take no type argument, so NODE tells them the node type; it
   must be defined before LIST_MODEL is expanded. */
#define NODE scll
#include "driver_commands.h"

/* NULL at the start, which is the empty ring. An operation may put another node first or release
   the old one, so each later command must start from the head last returned. */
static scll *head;

/* The ring kind matters because the last node leads back to the head: a walk that waited for a
   NULL link would never end. */
LIST_MODEL(KIT_KIND_RING, NULL)

HEAD_COMMAND(insert_begin)
HEAD_INT_COMMAND(insert_before_num_pos)
HEAD_INT_COMMAND(insert_after_num_pos)
HEAD_COMMAND(insert_penultimate_node)
HEAD_INT_COMMAND(insert_before_n_pos)
HEAD_COMMAND(delete_begin)
HEAD_COMMAND(delete_end)
HEAD_INT_COMMAND(delete_n_pos)
HEAD_INT_COMMAND(delete_after_n_pos)
HEAD_INT_COMMAND(delete_insert_before_n_pos)
HEAD_INT_COMMAND(delete_after_num_pos)
HEAD_INT_COMMAND(delete_before_num_pos)
HEAD_COMMAND(delete_penultimate_node)
RESULT(node_count, node_count(head))
HEAD_NODE_QUERY(getlast_node)
HEAD_NODE_QUERY(return_pos_node, , (int)v[0])

static const kit_command commands[] = {
    OP(insert_begin, "", "add a node at the front (value typed; a companion)"),
    OP(insert_before_num_pos, "NUM", "add a node before the first node holding NUM (value typed)"),
    OP(insert_after_num_pos, "NUM", "add a node after the first node holding NUM (value typed)"),
    OP(insert_penultimate_node, "", "add a node before the last node (value typed)"),
    OP(insert_before_n_pos, "POS", "add a node before node POS, 1..count (value typed)"),
    OP(delete_begin, "", "remove the first node"),
    OP(delete_end, "", "remove the last node (a companion)"),
    OP(delete_n_pos, "POS", "remove node POS, 1..count"),
    OP(delete_after_n_pos, "POS", "remove node POS+1, POS 1..count-1"),
    OP(delete_insert_before_n_pos, "POS",
       "remove node POS itself, 2..count-1 (not the node before it)"),
    OP(delete_after_num_pos, "NUM", "remove the node after the first node holding NUM"),
    OP(delete_before_num_pos, "NUM",
       "remove the node before the first node holding NUM, the head compared last"),
    OP(delete_penultimate_node, "", "remove the last node but one"),
    OP(node_count, "", "count the nodes (a companion)"),
    OP(getlast_node, "", "find the last node (the one leading back to the head)"),
    OP(return_pos_node, "POS", "find node POS, going on around the ring"),
};

/* The untraced form: the operations are linked in as object modules, so a WATCH definition here
   would define the same name twice in one program. The table is not an argument, so it must keep
   the name commands and stand above. */
PLAYGROUND_MAIN("scll", "scll: a circular singly linked list, one object module per "
                        "operation; the playground keeps the head")
