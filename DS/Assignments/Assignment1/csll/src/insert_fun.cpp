/*
 * The nine insertions of the csll ring. Each takes its node from create_node,
 * so an insertion that goes ahead prompts for the value; a refused one prints
 * its message and reads nothing. When create_node fails, the list is
 * returned as it was. Every operation returns the head after the insertion.
 */
#include <sll.h>

/* The ring algorithms live in shared_ring/include/ring_ops.h: this edition
 * and Singly Circular are one ring with one set of rules and messages, so
 * both call the same code and cannot drift apart. */
#include <ring_ops.h>

namespace {
constexpr char kSorryPosWrong[] = "\nSorry Your Given position Is Wrong....."; /* line */
} // namespace

/* New node becomes the head; the last node links to it. */
s_list *add_begin(s_list *head) {
    return ring::insert_at_seam(head, true);
}

/* New node becomes the last node, linking to the head. */
s_list *add_end(s_list *head) {
    return ring::insert_at_seam(head, false);
}

/* New node takes position pos, 1 <= pos <= count + 1 (count + 1 appends).
 * Refuses other positions with "\nSorry Your Given position Is Wrong.....". */
s_list *insert_n_pos(s_list *head, int pos) {
    /* node_count is asked again at each test on purpose, never kept in a
     * variable: on an empty list every call prints "Linked List is empty",
     * and that output (three times before the prompt for pos 1, twice before
     * the refusal for pos 2) is part of what the operation prints. */
    if ((node_count(head) < pos && pos != node_count(head) + 1) || pos < 1) {
        std::puts(kSorryPosWrong);
        return head;
    }
    if (pos == node_count(head) + 1)
        return add_end(head);
    if (pos == 1)
        return add_begin(head);
    if (s_list *fresh = create_node())
        ring::link_after(return_pos_node(head, pos - 1), fresh);
    return head;
}

/* New node goes just before the node at pos, 1 <= pos <= count.
 * Refuses other positions with "\nYour Given position Is Wrong.....". */
s_list *insert_befor_n_pos(s_list *head, int pos) {
    return ring::insert_before_pos<add_begin>(head, pos);
}

/* New node goes just after the node at pos (pos <= 0: after the head;
 * pos = count appends, so pos 0 on the empty list makes a one-node ring).
 * Refuses pos > count, and a negative pos on the empty list, with
 * "\nSorry Your Given position Is Wrong.....". */
s_list *insert_after_n_pos(s_list *head, int pos) {
    /* Two separate node_count calls on purpose, as in insert_n_pos: on an
     * empty list each prints "Linked List is empty". */
    if (node_count(head) < pos) {
        std::puts(kSorryPosWrong);
        return head;
    }
    if (node_count(head) == pos)
        return add_end(head);
    if (!head) { /* a negative pos on the empty list: no node to link after */
        std::puts(kSorryPosWrong);
        return head;
    }
    if (s_list *fresh = create_node())
        ring::link_after(return_pos_node(head, pos), fresh);
    return head;
}

/* New node goes just before the first node holding num (one lap from the
 * head); "Your number Not Found In Linked List" when none does. */
s_list *insert_befor_num_pos(s_list *head, int num) {
    return ring::insert_before_value<add_begin>(head, num);
}

/* New node goes just after the first node holding num; "Your number Not
 * Found In Linked List" when none does. */
s_list *insert_after_num_pos(s_list *head, int num) {
    return ring::insert_after_value(head, num);
}

/* New node goes just after position count / 2; "\nList Is Empty" for the empty list. */
s_list *insert_middle(s_list *head) {
    return ring::at_middle<insert_after_n_pos>(head);
}

/* New node becomes the second-to-last node; "\nLinked List Is Empty" for the empty list. */
s_list *penultinate_node(s_list *head) {
    return ring::insert_penultimate<add_begin>(head);
}
