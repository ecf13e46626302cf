/*
 * Playground driver for dcll, the circular doubly linked list kept through
 * two variables of the caller, head and tail. The operations take values
 * as arguments and return 1 (done) or 0 (refused); nothing is typed.
 */
#include "dcll.h"
#define NODE dcll
#include "driver_commands.h"

static dcll *head, *tail;

PREV_READER
LIST_LINKS(prev_of)

/* The ring from head, and the root tail where the tail variable points. */
static void describe(kit_model *m) {
    kit_model_list(m, KIT_KIND_DRING, "head", head, &links);
    for (int i = 0; i < m->node_count; i++)
        if (m->nodes[i].address == tail)
            kit_model_root(m, "tail", i, 0);
    if (!tail)
        kit_model_root(m, "tail", KIT_NULL, 1);
}

/* Below the ring: where the tail variable points, what size() says (the
 * steps from head to tail: one less than the nodes) and the nodes:
 *   head -> [1] <-> [5] <-> back to [1]
 *   tail -> [5], size 1, 2 nodes */
static void more(FILE *out, const kit_model *m) {
    int n = m->node_count;
    kit_draw_tail(out, m, "tail", tail);
    fprintf(out, ", size %d, %d node%s\n", size(&head, &tail), n, n == 1 ? "" : "s");
}

static void release(void) {
    kit_release_list(head, &links);
    head = tail = NULL;
}

/* The operations print nothing; the driver prints what they return. */
RESULT(i_at_start, i_at_start(&head, &tail, ARG(0)))
RESULT(i_at_begin, i_at_begin(&head, &tail, ARG(0)))
RESULT(i_at_end, i_at_end(&head, &tail, ARG(0)))
RESULT(i_at_pos, i_at_pos(&head, ARG(0), ARG(1)))
RESULT(i_after_pos, i_after_pos(&head, ARG(0), ARG(1)))
RESULT(i_before_num, i_before_num(&head, ARG(0), ARG(1)))
RESULT(i_after_num, i_after_num(&head, ARG(0), ARG(1)))
RESULT(i_at_mid, i_at_mid(&head, &tail, ARG(0)))
RESULT(i_Penultimate, i_Penultimate(&head, ARG(0)))
RESULT(d_at_begin, d_at_begin(&head, &tail))
RESULT(d_at_end, d_at_end(&head, &tail))
RESULT(d_before_pos, d_before_pos(&head, ARG(0)))
RESULT(d_at_pos, d_at_pos(&head, ARG(0)))
RESULT(d_after_pos, d_after_pos(&head, ARG(0)))
RESULT(d_before_num, d_before_num(&head, ARG(0)))
RESULT(d_after_num, d_after_num(&head, ARG(0)))
RESULT(d_at_mid, d_at_mid(&head, &tail))
RESULT(d_Penultimate, d_Penultimate(&head))
RESULT(isEmpty, isEmpty(&head))
RESULT(size, size(&head, &tail))

COMMAND(display, display(&head, &tail))

static const kit_command commands[] = {
    OP(i_at_start, "VALUE", "make VALUE the only node of an empty list (0 when not empty)"),
    OP(i_at_begin, "VALUE", "add VALUE before the head; it becomes the head"),
    OP(i_at_end, "VALUE", "add VALUE after the tail; it becomes the tail"),
    OP(i_at_pos, "VALUE P",
       "add VALUE after node P (P <= 1: node 1), counted around the ring; not after the tail"),
    OP(i_after_pos, "VALUE P",
       "add VALUE after node P+2 (P <= -1: node 1), counted around the ring; not after the tail"),
    OP(i_before_num, "VALUE V", "add VALUE after the first node holding V (as i_after_num)"),
    OP(i_after_num, "VALUE V", "add VALUE after the first node holding V, not after the tail"),
    OP(i_at_mid, "VALUE", "add VALUE after node (count-1)/2, at least node 1"),
    OP(i_Penultimate, "VALUE", "add VALUE before the last node"),
    OP(d_at_begin, "", "remove the head"),
    OP(d_at_end, "", "remove the tail"),
    OP(d_before_pos, "P",
       "remove node P+1 (P <= 0: the head), counted around the ring; not the tail"),
    OP(d_at_pos, "P", "remove node P+2 (P <= -1: the head), counted around the ring; not the tail"),
    OP(d_after_pos, "P",
       "remove node P+3 (P <= -2: the head), counted around the ring; not the tail"),
    OP(d_before_num, "V",
       "remove the node before the first node holding V, the head compared last"),
    OP(d_after_num, "V", "remove the node after the first node holding V, not the tail"),
    OP(d_at_mid, "", "remove node count/2, at least node 1"),
    OP(d_Penultimate, "", "remove the last node but one"),
    OP(isEmpty, "", "1 when the list is empty"),
    OP(size, "", "steps from head to tail: the nodes minus one (0 when empty)"),
    OP(display, "", "the module's own printout of the list"),
};

PLAYGROUND_MAIN_MORE(
    "dcll",
    "dcll: a circular doubly linked list (dcll object modules); the playground keeps head and tail",
    more)
