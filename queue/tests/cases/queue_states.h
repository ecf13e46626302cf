// States of the ring: a queue's two indexes and what size and isFull say
// of them. cqueue_test.cpp checks size and isFull on each, and the graded
// exercises queue/enqueue and queue/dequeue (exercises/queue/) call their
// operation on a queue in each state.
#pragma once

#include <ostream>

namespace cqueue_cases {

struct IndexCase {
    const char *name;
    int front_index, rear_index;
    int size, full;
};

// Test names carry the case name; print only that.
inline void PrintTo(const IndexCase &c, std::ostream *os) {
    *os << c.name;
}

inline const IndexCase index_cases[] = {
    {"Empty", -1, -1, 0, 0},          {"OneAtSlot0", 0, 0, 1, 0},
    {"OneAtSlot9", 9, 9, 1, 0},       {"NineFromSlot0", 0, 8, 9, 0},
    {"FullFromSlot0", 0, 9, 10, 1},   {"WrappedNine", 3, 1, 9, 0},
    {"FullWrapped", 5, 4, 10, 1},     {"FullWrappedAt9", 9, 8, 10, 1},
    {"TwoAcrossTheSeam", 9, 0, 2, 0}, {"FullFromSlot1", 1, 0, 10, 1},
};

} // namespace cqueue_cases
