// Deletions of the circular doubly linked list (module dcll_delete).
//
// Every deletion unlinks one node and releases it. The head and tail
// variables keep naming the first and the last node: removing the first node
// moves the head variable, removing the last node needs the tail variable,
// and an operation that does not receive the variable it would have to move
// refuses (returns 0) and changes nothing.
#include <cstdlib>

#include "ring.h"

namespace {

// Unlinks x and releases it, moving the variables that name it. tail may be
// null when the caller has no tail variable; removing the last node (or the
// only one) is then refused.
int unlink_node(dcll **head, dcll **tail, dcll *x) {
    bool last = x->next == *head;
    if (last && !tail)
        return 0;
    if (x->next == x) {
        *head = *tail = nullptr;
    } else {
        x->prev->next = x->next;
        x->next->prev = x->prev;
        if (x == *head)
            *head = x->next;
        if (last)
            *tail = x->prev;
    }
    std::free(x);
    return 1;
}

// Removes the node k steps from the head (none when k <= 0).
int remove_step(dcll **head, long long k) {
    return *head ? unlink_node(head, nullptr, ring_step(*head, k)) : 0;
}

} // namespace

// Removes the first node (a one-node list becomes empty). Returns 1; 0 on an
// empty list.
int d_at_begin(dcll **head, dcll **tail) {
    return *head ? unlink_node(head, tail, *head) : 0;
}

// Removes the last node (a one-node list becomes empty). Returns 1; 0 on an
// empty list.
// O(1): the tail variable names the last node.
int d_at_end(dcll **head, dcll **tail) {
    return *head ? unlink_node(head, tail, *tail) : 0;
}

// Removes the node p steps from the head (the head when p <= 0). Refuses (0)
// on an empty list or when that node is the last one.
// O(n): a count of the ring, then p steps taken modulo the count.
int d_before_pos(dcll **head, int p) {
    return remove_step(head, p);
}

// Removes the node p + 1 steps from the head; refuses as d_before_pos.
// O(n): a count of the ring, then p + 1 steps taken modulo the count.
int d_at_pos(dcll **head, int p) {
    return remove_step(head, p + 1LL);
}

// Removes the node p + 2 steps from the head; refuses as d_before_pos.
// O(n): a count of the ring, then p + 2 steps taken modulo the count.
int d_after_pos(dcll **head, int p) {
    return remove_step(head, p + 2LL);
}

// Removes the node right before the first node holding v, comparing the
// second node, the third, ..., the last and the head last. Refuses (0) when v
// is absent, the list empty, or the node to remove is the last one.
// O(n): a search of at most one lap.
int d_before_num(dcll **head, int v) {
    if (!*head)
        return 0;
    dcll *match = ring_find((*head)->next, v);
    return match ? unlink_node(head, nullptr, match->prev) : 0;
}

// Removes the node right after the first node holding v, from the head on.
// Refuses (0) when v is absent, the list empty, or the node to remove is the
// last one.
// O(n): a search of at most one lap.
int d_after_num(dcll **head, int v) {
    dcll *match = *head ? ring_find(*head, v) : nullptr;
    return match ? unlink_node(head, nullptr, match->next) : 0;
}

// Removes the node at 1-based position (size + 1) / 2, that is node count / 2,
// at least 1 (so a one-node list becomes empty). Returns 1; 0 on an empty list.
// O(n): size walks the ring, then half of it again.
int d_at_mid(dcll **head, dcll **tail) {
    if (!*head)
        return 0;
    int n = size(head, tail);
    int t = n % 2 + n / 2;
    return unlink_node(head, tail, ring_step(*head, t - 1LL));
}

// Removes the last but one node (in a two-node list the first node, after
// which the remaining node is first and last). Refuses (0) on an empty or
// one-node list.
// O(1): the last but one node is head->prev->prev.
int d_Penultimate(dcll **head) {
    if (!*head || (*head)->next == *head)
        return 0;
    return unlink_node(head, nullptr, (*head)->prev->prev);
}
