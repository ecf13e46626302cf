// queue/dequeue: one dequeue from a queue in each state of the table
// cqueue_test.cpp uses, a dequeue with a null status, a queue drained to
// empty and refilled, and random states, each checked against the ring's
// model (State).
#include "../queue_grading.h"

#include <random>
#include <string>

using namespace queue_grading;

namespace {

// One dequeue from a queue in state s; the status word starts at 99, so a
// dequeue that never sets it shows.
void check_dequeue(grade::Report &r, const State &s) {
    State after = s;
    int want_value = 0, want_status = 0;
    if (!after.elements.empty()) {
        want_value = after.elements.front();
        want_status = 1;
        after.elements.pop_front();
        after.front_index = after.elements.empty() ? -1 : (after.front_index + 1) % CQ_SIZE;
    }
    CQueue *expected = heap_queue(after);
    CQueue *q = heap_queue(s);
    int *status = static_cast<int *>(std::malloc(sizeof(int)));
    *status = 99;
    int got = dequeue(q, status);
    r.value("the status word", want_status, *status,
            want_status ? "*status = 1 when an element is removed"
                        : "*status = 0 when the queue is empty");
    r.value("the value dequeue returned", want_value, got,
            want_status ? "the oldest element sits in slot front, before front moves on"
                        : "an empty queue returns 0");
    check_record(r, *expected, *q,
                 s.elements.size() == 1
                     ? "removing the only element leaves front and rear both -1"
                     : "front moves one slot on, (front + 1) % 10; rear stays where it is");
    std::free(status);
    std::free(q);
    std::free(expected);
}

} // namespace

void grade::exercise_cases(grade::Cases &cases, unsigned seed) {
    for (const cqueue_cases::IndexCase &c : cqueue_cases::index_cases) {
        State s = state_of(c);
        cases.add("dequeue from " + words(s), [s](grade::Report &r) { check_dequeue(r, s); });
    }

    cases.add("dequeue with a null status from a queue of 1 element, then from the empty queue",
              [](grade::Report &r) {
                  State s{4, {8}};
                  CQueue *q = heap_queue(s);
                  r.value("the value dequeue returned", 8, dequeue(q, nullptr),
                          "the status word may be null: store into it only when it is not");
                  CQueue *expected = heap_queue(State{-1, {}});
                  check_record(r, *expected, *q, "");
                  r.value("the value dequeue returned from the empty queue", 0,
                          dequeue(q, nullptr), "");
                  check_record(r, *expected, *q, "");
                  std::free(expected);
                  std::free(q);
              });

    // Ten in, three out, two in, then everything out, as the suite's wrap
    // test does; the library's enqueue fills the ring.
    cases.add("dequeue everything from a queue that wrapped past slot 9", [](grade::Report &r) {
        State s{-1, {}};
        CQueue *q = heap_queue(s);
        for (int v = 0; v < 10; v++)
            enqueue(q, v);
        for (int k = 0; k < 3 && !r.failed(); k++) {
            int status = 0;
            r.value("dequeue call " + std::to_string(k + 1) + " returned", k, dequeue(q, &status),
                    "");
        }
        enqueue(q, 10);
        enqueue(q, 11);
        for (int k = 3; k <= 11 && !r.failed(); k++) {
            int status = 0;
            r.value("dequeue call " + std::to_string(k + 1) + " returned", k, dequeue(q, &status),
                    k == 10 ? "front wraps from slot 9 to slot 0: (front + 1) % 10" : "");
        }
        CQueue *expected = heap_queue(State{-1, {}});
        check_record(r, *expected, *q, "the last dequeue leaves front and rear both -1");
        std::free(expected);
        std::free(q);
    });

    std::mt19937 rng(seed);
    for (int k = 0; k < 10; k++) {
        State s = random_state(rng);
        cases.add_random("random: dequeue from " + words(s),
                         [s](grade::Report &r) { check_dequeue(r, s); });
    }
}
