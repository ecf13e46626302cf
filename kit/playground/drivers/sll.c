/*
 * Playground driver for libsll, the head-returning singly linked list.
 *
 * The driver holds the head; each command calls the library's operation
 * with it and stores the head it returns, exactly as a learner's program
 * would. Values come from the library's own dialogue ("Enter The Data:").
 */
#include "libsll.h"
/* No line of this file uses NODE directly. The list macros are given only operation names and a
   list kind, and take the node type from here, so it must be defined before the first of them is
   expanded. */
#define NODE node
#include "driver_commands.h"
#include "interpose.h"

/* Starts NULL, the empty list. The library receives this pointer by value and cannot change the
   variable itself, so a new first node is known here only once the returned head is stored.
   Skipping that store after delete_begin would leave head on the node just removed. */
static node *head;

/*
 * Watching the library's calls (interpose.h): the library's own calls
 * between its operations (insert_middle calling node_count, ...) land on
 * these definitions, which note them for `trace on` and hand on to the
 * library.
 */
WATCH(node *, create_node, (void), ())
WATCH(int, node_count, (node * list), (list))
WATCH(node *, getlast_node, (node * list), (list))
WATCH(node *, return_pos_node, (node * list, int n), (list, n))
WATCH(node *, insert_begin, (node * list), (list))
WATCH(node *, insert_end, (node * list), (list))
WATCH(node *, insert_n_pos, (node * list, int n), (list, n))
WATCH(node *, insert_before_n_pos, (node * list, int n), (list, n))
WATCH(node *, insert_after_n_pos, (node * list, int n), (list, n))
WATCH(node *, insert_before_num_pos, (node * list, int n), (list, n))
WATCH(node *, insert_after_num_pos, (node * list, int n), (list, n))
WATCH(node *, insert_middle, (node * list), (list))
WATCH(node *, penultimate_node, (node * list), (list))
WATCH(node *, delete_begin, (node * list), (list))
WATCH(node *, delete_end, (node * list), (list))
WATCH(node *, delete_n_pos, (node * list, int n), (list, n))
WATCH(node *, delete_after_n_pos, (node * list, int n), (list, n))
WATCH(node *, delete_before_n_pos, (node * list, int n), (list, n))
WATCH(node *, delete_after_num_pos, (node * list, int n), (list, n))
WATCH(node *, delete_before_num_pos, (node * list, int n), (list, n))
WATCH(node *, delete_at_middle, (node * list), (list))
WATCH(node *, delete_penultimate_node, (node * list), (list))

/* --- the picture ------------------------------------------------------------ */

LIST_MODEL(KIT_KIND_LIST, NULL)

/* --- the commands ----------------------------------------------------------- */

HEAD_COMMAND(insert_begin)
HEAD_COMMAND(insert_end)
HEAD_INT_COMMAND(insert_n_pos)
HEAD_INT_COMMAND(insert_before_n_pos)
HEAD_INT_COMMAND(insert_after_n_pos)
HEAD_INT_COMMAND(insert_before_num_pos)
HEAD_INT_COMMAND(insert_after_num_pos)
HEAD_COMMAND(insert_middle)
HEAD_COMMAND(penultimate_node)
HEAD_COMMAND(delete_begin)
HEAD_COMMAND(delete_end)
HEAD_INT_COMMAND(delete_n_pos)
HEAD_INT_COMMAND(delete_after_n_pos)
HEAD_INT_COMMAND(delete_before_n_pos)
HEAD_INT_COMMAND(delete_after_num_pos)
HEAD_INT_COMMAND(delete_before_num_pos)
HEAD_COMMAND(delete_at_middle)
HEAD_COMMAND(delete_penultimate_node)
RESULT(node_count, node_count(head))
HEAD_NODE_QUERY(getlast_node)
HEAD_NODE_QUERY(return_pos_node, , (int)v[0])

static int run_display_list(const long long *v, int n) {
    (void)v;
    (void)n;
    /* Written out by hand because printing gives no new head to store: head goes in by value and
       stays as it was. display_list has no WATCH definition, so this call is not noted itself,
       though calls it makes to watched operations are. */
    display_list(head);
    /* Done even for an empty list: head is not tested first, so the library gets NULL and decides
       what to print. */
    return KIT_DONE;
}

/* Each name here needs a matching run_ function, as display_list has run_display_list above.
   Positions count from 1, and count/2 is a whole-number division: with 5 nodes it gives 2, so
   insert_middle makes the new node the third while delete_at_middle takes out the second. With one
   node it gives 0, which is no position, hence the separate wording for that case in both texts. */
static const kit_command commands[] = {
    OP(insert_begin, "", "add a node at the front (value typed)"),
    OP(insert_end, "", "add a node at the end (value typed)"),
    OP(insert_n_pos, "POS", "add a node that becomes node POS, 1..count+1 (value typed)"),
    OP(insert_before_n_pos, "POS", "add a node before node POS, 1..count (value typed)"),
    OP(insert_after_n_pos, "POS",
       "add a node after node POS, 0..count; 0: after node 1 (value typed)"),
    OP(insert_before_num_pos, "NUM", "add a node before the first node holding NUM (value typed)"),
    OP(insert_after_num_pos, "NUM", "add a node after the first node holding NUM (value typed)"),
    OP(insert_middle, "", "add a node after node count/2; one node: after it (value typed)"),
    OP(penultimate_node, "", "add a node before the last node (value typed)"),
    OP(delete_begin, "", "remove the first node"),
    OP(delete_end, "", "remove the last node"),
    OP(delete_n_pos, "POS", "remove node POS, 1..count"),
    OP(delete_after_n_pos, "POS", "remove node POS+1, POS 1..count-1"),
    OP(delete_before_n_pos, "POS", "remove node POS itself, 2..count-1 (not the node before it)"),
    OP(delete_after_num_pos, "NUM", "remove the node after the first node holding NUM"),
    OP(delete_before_num_pos, "NUM",
       "remove the node before the first node holding NUM (node 1 is not compared)"),
    OP(delete_at_middle, "", "remove node count/2 (of 5 nodes, node 2); one node: refused"),
    OP(delete_penultimate_node, "", "remove the last node but one"),
    OP(node_count, "", "count the nodes"),
    OP(getlast_node, "", "find the last node"),
    OP(return_pos_node, "POS", "find node POS (POS <= 1: node 1; beyond the end: NULL)"),
    OP(display_list, "", "the library's own printout of the list"),
};

/* The traced form fits because the WATCH definitions above supply the calls. The commands' own
   calls land on them too, so typing insert_middle enters insert_middle first and node_count inside
   it, each enter closed by its leave before the outer one ends. */
PLAYGROUND_MAIN_TRACED(
    "sll", "sll: a singly linked list of integers (libsll.so); the playground keeps the head",
    "after each command, a calls: line lists the library's calls between its operations")
