// queue/enqueue: one enqueue on a queue in each state of the table
// cqueue_test.cpp uses, a queue filled from empty one element at a time,
// and random states, each checked against the ring's model (State).
#include "../queue_grading.h"

#include <random>
#include <string>

using namespace queue_grading;

namespace {

// The hint for a refusal or an acceptance the other way round.
std::string full_hint(const State &s) {
    int n = static_cast<int>(s.elements.size());
    if (n == CQ_SIZE)
        return "the queue is full when (rear + 1) % 10 is front: isFull(q) says so";
    if (n == CQ_SIZE - 1)
        return "all ten slots are usable: nine elements leave one free slot, and the tenth "
               "element goes there";
    return "";
}

// One enqueue of value on a queue in state s.
void check_enqueue(grade::Report &r, const State &s, int value) {
    State after = s;
    int stored = static_cast<int>(s.elements.size()) < CQ_SIZE;
    if (stored) {
        if (after.elements.empty())
            after.front_index = 0;
        after.elements.push_back(value);
    }
    CQueue *expected = heap_queue(after);

    CQueue *q = heap_queue(s);
    int got = enqueue(q, value);
    std::string hint = full_hint(s);
    if (hint.empty())
        hint = s.elements.empty() ? "the first element goes to slot 0, front and rear both 0"
                                  : "rear moves one slot on, (rear + 1) % 10, then the value "
                                    "goes into slot rear";
    check_record(r, *expected, *q, hint);
    r.value("the result of enqueue", stored, got, full_hint(s));
    std::free(q);
    std::free(expected);
}

} // namespace

void grade::exercise_cases(grade::Cases &cases, unsigned seed) {
    for (const cqueue_cases::IndexCase &c : cqueue_cases::index_cases) {
        State s = state_of(c);
        cases.add("enqueue 77 into " + words(s), [s](grade::Report &r) { check_enqueue(r, s, 77); })
            .stub_may_pass = c.full;
    }

    // From empty to full and one more, checked after every call.
    cases.add("enqueue 0, 10, ..., 100 one after the other into an empty queue",
              [](grade::Report &r) {
                  State s{-1, {}};
                  CQueue *q = heap_queue(s);
                  for (int k = 0; k <= CQ_SIZE && !r.failed(); k++) {
                      CQueue *expected = heap_queue(s);
                      int stored = k < CQ_SIZE;
                      if (stored) {
                          if (s.elements.empty())
                              s.front_index = 0;
                          s.elements.push_back(10 * k);
                          std::free(expected);
                          expected = heap_queue(s);
                      }
                      int got = enqueue(q, 10 * k);
                      std::string call = "enqueue " + std::to_string(10 * k) + " (call " +
                                         std::to_string(k + 1) + ")";
                      std::string hint =
                          full_hint(State{0, std::deque<int>(static_cast<size_t>(k), 0)});
                      check_record(r, *expected, *q, hint.empty() ? "after " + call : hint);
                      r.value("the result of " + call, stored, got, hint);
                      std::free(expected);
                  }
                  std::free(q);
              });

    std::mt19937 rng(seed);
    for (int k = 0; k < 10; k++) {
        State s = random_state(rng);
        int value = static_cast<int>(rng() % 199) - 99;
        cases.add_random("random: enqueue " + std::to_string(value) + " into " + words(s),
                         [s, value](grade::Report &r) { check_enqueue(r, s, value); });
    }
}
