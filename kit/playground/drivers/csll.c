/*
 * Playground driver for csll, the circular singly linked list delivered as
 * three object modules (helpers, insertions, deletions) linked here as a
 * learner's program links them. The driver holds the head.
 */
#include "sll.h"
/* The adapter macros know the node type only as NODE: the link readers cast to it before reading
   next and data, and the node queries declare their result with it. It must therefore be the type
   head points to. */
#define NODE s_list
#include "driver_commands.h"

/* Null means an empty list. The macros use this variable by name: HEAD_COMMAND(add_begin) becomes
   head = add_begin(head), so whatever an operation returns replaces the old head, while the count
   and node queries only pass it on. */
static s_list *head;

/* Defines links, describe and release, so it has to stand after head and before the driver record
   that names them. The NULL fills the prev reader, as these nodes are followed through next alone.
   release hands the nodes to kit_release_list and then clears head, leaving no pointer to the
   released ring. */
LIST_MODEL(KIT_KIND_RING, NULL)

HEAD_COMMAND(add_begin)
HEAD_COMMAND(add_end)
HEAD_INT_COMMAND(insert_n_pos)
HEAD_INT_COMMAND(insert_befor_n_pos)
HEAD_INT_COMMAND(insert_after_n_pos)
HEAD_INT_COMMAND(insert_befor_num_pos)
HEAD_INT_COMMAND(insert_after_num_pos)
HEAD_COMMAND(insert_middle)
HEAD_COMMAND(penultinate_node)
HEAD_COMMAND(delete_begin)
HEAD_COMMAND(delete_end)
HEAD_INT_COMMAND(delete_n_pos)
HEAD_INT_COMMAND(delete_befor_n_pos)
HEAD_INT_COMMAND(delete_after_n_pos)
HEAD_INT_COMMAND(delete_after_num_pos)
HEAD_INT_COMMAND(delete_befor_num_pos)
HEAD_COMMAND(delete_at_middle)
HEAD_COMMAND(delete_penultinate_node)
RESULT(node_count, node_count(head))
HEAD_NODE_QUERY(getlast_node)
HEAD_NODE_QUERY(return_pos_node, , (int)v[0])

static const kit_command commands[] = {
    OP(add_begin, "", "add a node at the front (value typed)"),
    OP(add_end, "", "add a node at the end (value typed)"),
    OP(insert_n_pos, "POS", "add a node that becomes node POS, 1..count+1 (value typed)"),
    OP(insert_befor_n_pos, "POS", "add a node before node POS, 1..count (value typed)"),
    OP(insert_after_n_pos, "POS",
       "add a node after node POS, 0..count; 0: after node 1 (value typed)"),
    OP(insert_befor_num_pos, "NUM", "add a node before the first node holding NUM (value typed)"),
    OP(insert_after_num_pos, "NUM", "add a node after the first node holding NUM (value typed)"),
    OP(insert_middle, "", "add a node after node count/2 (value typed)"),
    OP(penultinate_node, "", "add a node before the last node (value typed)"),
    OP(delete_begin, "", "remove the first node"),
    OP(delete_end, "", "remove the last node"),
    OP(delete_n_pos, "POS", "remove node POS, 1..count"),
    OP(delete_befor_n_pos, "POS", "remove node POS itself, 2..count-1 (not the node before it)"),
    OP(delete_after_n_pos, "POS", "remove node POS+1, POS 1..count-1"),
    OP(delete_after_num_pos, "NUM", "remove the node after the first node holding NUM"),
    OP(delete_befor_num_pos, "NUM",
       "remove the node before the first node holding NUM, the head compared last"),
    OP(delete_at_middle, "", "remove node count/2 (of 5 nodes, node 2)"),
    OP(delete_penultinate_node, "", "remove the last node but one"),
    OP(node_count, "", "count the nodes"),
    OP(getlast_node, "", "find the last node (the one leading back to the head)"),
    OP(return_pos_node, "POS", "find node POS, going on around the ring"),
};

/* Builds the driver record from commands, describe and release, and a main that passes it to
   kit_main. The row count comes from sizeof, so commands must be a complete array here; a new row
   is counted without further changes but needs its run_ adapter above. */
PLAYGROUND_MAIN(
    "csll",
    "csll: a circular singly linked list (csll object modules); the playground keeps the head")
