/*
 * Playground driver for libsll, the head-returning singly linked list.
 *
 * The driver holds the head; each command calls the library's operation
 * with it and stores the head it returns, exactly as a learner's program
 * would. Values come from the library's own dialogue ("Enter The Data:").
 */
#include <dlfcn.h>

#include "libsll.h"
#define NODE node
#include "driver_commands.h"

static node *head;

/*
 * Watching the library's calls.
 *
 * This program defines functions with the same names as the library's
 * exports. The dynamic linker looks a name up in the program first, so the
 * library's own calls between its operations (insert_middle calling
 * node_count, ...) land here too. Each definition notes the call and hands
 * on to the library's definition, found with dlsym(RTLD_NEXT, name): "the
 * next definition of this name after this program".
 */
#define NEXT(name, pointer) (*(void **)&(pointer) = dlsym(RTLD_NEXT, name))

#define WATCH_HEAD(name)                                                                           \
    node *name(node *list) {                                                                       \
        static node *(*next)(node *);                                                              \
        if (!next)                                                                                 \
            NEXT(#name, next);                                                                     \
        kit_trace_enter(#name);                                                                    \
        node *result = next(list);                                                                 \
        kit_trace_leave();                                                                         \
        return result;                                                                             \
    }

#define WATCH_HEAD_INT(name)                                                                       \
    node *name(node *list, int n) {                                                                \
        static node *(*next)(node *, int);                                                         \
        if (!next)                                                                                 \
            NEXT(#name, next);                                                                     \
        kit_trace_enter(#name);                                                                    \
        node *result = next(list, n);                                                              \
        kit_trace_leave();                                                                         \
        return result;                                                                             \
    }

node *create_node(void) {
    static node *(*next)(void);
    if (!next)
        NEXT("create_node", next);
    kit_trace_enter("create_node");
    node *result = next();
    kit_trace_leave();
    return result;
}

int node_count(node *list) {
    static int (*next)(node *);
    if (!next)
        NEXT("node_count", next);
    kit_trace_enter("node_count");
    int result = next(list);
    kit_trace_leave();
    return result;
}

WATCH_HEAD(getlast_node)
WATCH_HEAD_INT(return_pos_node)
WATCH_HEAD(insert_begin)
WATCH_HEAD(insert_end)
WATCH_HEAD_INT(insert_n_pos)
WATCH_HEAD_INT(insert_before_n_pos)
WATCH_HEAD_INT(insert_after_n_pos)
WATCH_HEAD_INT(insert_before_num_pos)
WATCH_HEAD_INT(insert_after_num_pos)
WATCH_HEAD(insert_middle)
WATCH_HEAD(penultimate_node)
WATCH_HEAD(delete_begin)
WATCH_HEAD(delete_end)
WATCH_HEAD_INT(delete_n_pos)
WATCH_HEAD_INT(delete_after_n_pos)
WATCH_HEAD_INT(delete_before_n_pos)
WATCH_HEAD_INT(delete_after_num_pos)
WATCH_HEAD_INT(delete_before_num_pos)
WATCH_HEAD(delete_at_middle)
WATCH_HEAD(delete_penultimate_node)

/* --- the picture ------------------------------------------------------------ */

LIST_PICTURES(KIT_LIST, NULL)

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
HEAD_QUERY(node_count)
HEAD_NODE_QUERY(getlast_node)
HEAD_NODE_QUERY(return_pos_node, , (int)v[0])

static int run_display_list(const long long *v, int n) {
    (void)v;
    (void)n;
    display_list(head);
    return KIT_DONE;
}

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

PLAYGROUND_MAIN_TRACED(
    "sll", "sll: a singly linked list of integers (libsll.so); the playground keeps the head",
    "after each command, a calls: line lists the library's calls between its operations")
