// Ring walks shared by the two dcll modules. Everything here has internal
// linkage (anonymous namespace): each module keeps a private copy, so neither
// exports anything beyond its operations.
#ifndef DCLL_RING_H
#define DCLL_RING_H

#include <dcll.h>

namespace {

// Number of nodes of a non-empty ring (one lap along next).
inline unsigned ring_count(const dcll *head) {
    unsigned n = 1;
    for (const dcll *x = head->next; x != head; x = x->next)
        ++n;
    return n;
}

// The node k steps from the head of a non-empty ring; no step when k <= 0.
// Counts wrap around the ring, so only k modulo the node count is walked.
// Callers pass an int widened and shifted by at most 2, so k fits unsigned.
inline dcll *ring_step(dcll *head, long long k) {
    if (k <= 0)
        return head;
    for (unsigned left = static_cast<unsigned>(k) % ring_count(head); left > 0; --left)
        head = head->next;
    return head;
}

// First node holding v, from the head on, within one lap; null when none.
inline dcll *ring_find(dcll *head, int v) {
    dcll *x = head;
    do {
        if (x->data == v)
            return x;
        x = x->next;
    } while (x != head);
    return nullptr;
}

} // namespace

#endif // DCLL_RING_H
