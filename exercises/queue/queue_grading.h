// What the two queue exercises share: a queue record in a given state on the
// heap, the state in a learner's words, the model of the ring the expected
// side comes from, and the pictures of a record.
#pragma once

#include <cqueue.h>

#include "cases/queue_states.h"
#include "grade/case.h"

#include <cstdlib>
#include <deque>
#include <random>
#include <string>

namespace queue_grading {

// A queue state: where the oldest element sits and what the queue holds.
struct State {
    int front_index; // -1 when empty
    std::deque<int> elements;
};

inline int rear_of(const State &s) {
    return s.elements.empty() ? -1
                              : (s.front_index + static_cast<int>(s.elements.size()) - 1) % CQ_SIZE;
}

// A row of the table: its indexes with the elements 11, 12, ... in use.
inline State state_of(const cqueue_cases::IndexCase &c) {
    State s{c.front_index, {}};
    for (int k = 0; k < c.size; k++)
        s.elements.push_back(11 + k);
    return s;
}

// A random state: a front slot and up to ten elements.
inline State random_state(std::mt19937 &rng) {
    int count = static_cast<int>(rng() % (CQ_SIZE + 1));
    State s{count ? static_cast<int>(rng() % CQ_SIZE) : -1, {}};
    for (int k = 0; k < count; k++)
        s.elements.push_back(static_cast<int>(rng() % 199) - 99);
    return s;
}

// The record of a state in an exactly-sized heap block; the free slots
// hold 1000 + their index, so a value read from one shows where it came from.
inline CQueue *heap_queue(const State &s) {
    CQueue *q = static_cast<CQueue *>(std::malloc(sizeof(CQueue)));
    for (int i = 0; i < CQ_SIZE; i++)
        q->items[i] = 1000 + i;
    q->frontIndex = s.front_index;
    q->rearIndex = rear_of(s);
    int slot = s.front_index;
    for (int v : s.elements) {
        q->items[slot] = v;
        slot = (slot + 1) % CQ_SIZE;
    }
    return q;
}

// "an empty queue", "a queue of 9 elements (front at slot 3, rear at slot 1)".
inline std::string words(const State &s) {
    if (s.elements.empty())
        return "an empty queue";
    int n = static_cast<int>(s.elements.size());
    std::string what = n == CQ_SIZE ? "a full queue of 10 elements"
                                    : "a queue of " + grade::count_of(n, "element", "elements");
    return what + " (front at slot " + std::to_string(s.front_index) + ", rear at slot " +
           std::to_string(rear_of(s)) + ")";
}

inline kit_model model_of(const CQueue &q) {
    kit_model m{};
    kit_model_queue(&m, "q", q.frontIndex, q.rearIndex, q.items);
    return m;
}

// The record after the call against the expected one, both drawn.
inline void check_record(grade::Report &r, const CQueue &expected, const CQueue &got,
                         const std::string &hint) {
    kit_model want = model_of(expected), have = model_of(got);
    r.structure(want, have, hint);
    kit_model_free(&want);
    kit_model_free(&have);
}

} // namespace queue_grading
