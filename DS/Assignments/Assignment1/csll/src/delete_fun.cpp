/*
 * The nine deletions of the csll ring. Each removes at most one node, frees
 * it once it is unlinked and returns the head after the deletion (null when
 * the last node went). A refused deletion prints its message and changes
 * nothing. No deletion reads input.
 */
#include <sll.h>

/* The ring algorithms live in shared_ring/include/ring_ops.h: this edition
 * and Singly Circular are one ring with one set of rules and messages, so
 * both call the same code and cannot drift apart. */
#include <ring_ops.h>

/* Removes the head; "\nList Is Empty" for the empty list. */
s_list *delete_begin(s_list *head) {
    return ring::remove_first(head);
}

/* Removes the last node; "\nLinked List Is empty" for the empty list. */
s_list *delete_end(s_list *head) {
    return ring::remove_last(head);
}

/* Removes the node at pos, 1 <= pos <= count; "\nYour Position Is wrong"
 * otherwise, "\nList Is empty" for the empty list. */
s_list *delete_n_pos(s_list *head, int pos) {
    return ring::remove_at(head, pos);
}

/* Removes the node at pos when it is neither the head nor the last node,
 * 2 <= pos <= count - 1; "\nYour Position Is wrong" otherwise. */
s_list *delete_befor_n_pos(s_list *head, int pos) {
    return ring::remove_inner(head, pos);
}

/* Removes the node at pos + 1, 1 <= pos <= count - 1; "\nYour Position Is wrong" otherwise. */
s_list *delete_after_n_pos(s_list *head, int pos) {
    return ring::remove_after_pos(head, pos);
}

/* Removes the node after the first node holding num; refuses when no node
 * holds it or when it is the last node. */
s_list *delete_after_num_pos(s_list *head, int num) {
    return ring::remove_after_value(head, num);
}

/* Removes the node before the first node holding num (values examined from
 * position 2 on, the head's last); the head when the match is at position 2. */
s_list *delete_befor_num_pos(s_list *head, int num) {
    return ring::remove_before_value(head, num);
}

/* Removes the node at position count / 2 through delete_n_pos; "\nList Is
 * Empty" for the empty list. */
s_list *delete_at_middle(s_list *head) {
    return ring::at_middle<delete_n_pos>(head);
}

/* Removes the second-to-last node (the head of a two-node ring); a one-node
 * ring stays as it is. "\nLinked List Is Empty" for the empty list. */
s_list *delete_penultinate_node(s_list *head) {
    return ring::remove_penultimate(head);
}
