// dcll/d_at_begin: the rows of d_at_begin in the table dcll_test runs, and
// random rings checked against the contract (the first value gone, the
// ring closed both ways around the rest, the tail variable unchanged). The
// node the operation unlinks must be freed.
#include "../../lists_grading.h"

#include "cases/dcll_cases.h"

#include <dcll.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

using lists_grading::freed;

namespace {

// Grades a removal at the front of a circular doubly linked list. Table rows and seeded random
// rows go through the same check: it builds a ring on the heap, records its nodes, runs the
// operation on the ring's own head and tail variables, then walks the ring again. If that second
// walk finds no fault, the ring is compared with one built from the expected values, and the tail
// variable is judged separately. The small accessors let the shared list helpers follow nodes they
// see only as untyped pointers.
const void *next_of(const void *n) {
    return static_cast<const dcll *>(n)->next;
}
const void *prev_of(const void *n) {
    return static_cast<const dcll *>(n)->prev;
}
int value_of(const void *n) {
    return static_cast<const dcll *>(n)->data;
}
// The initialisers go by position, and next_of and prev_of have the same signature, so swapping
// them would still compile.
const kit_links links = {next_of, prev_of, value_of};

std::string shown(const dcll *n) {
    return std::to_string(n->data);
}

// A ring of values and the caller's two variables.
struct Ring {
    dcll *head = nullptr;
    dcll *tail = nullptr;
};

// Builds the ring by appending at the tail, closed both ways after each step; no values give two
// null variables. Nodes come from malloc because the graded operation releases one with free.
Ring heap_ring(const std::vector<int> &values) {
    Ring r;
    for (int v : values) {
        dcll *n = static_cast<dcll *>(std::malloc(sizeof(dcll)));
        n->data = v;
        if (!r.head) {
            // A single node is its own next and prev, the state the operation recognises as the
            // last node.
            r.head = r.tail = n->next = n->prev = n;
            continue;
        }
        n->prev = r.tail;
        n->next = r.head;
        // With one node so far, head and tail are the same, so this sets both of its links to n.
        // r.tail must still name the old last node here, so it moves only afterwards.
        r.tail->next = r.head->prev = n;
        r.tail = n;
    }
    return r;
}

std::string words(const std::vector<int> &values) {
    if (values.empty())
        return "an empty ring";
    return "a " + std::to_string(values.size()) + "-node ring " + grade::bracketed(values);
}

// The tail variable after the call: NULL exactly when the ring is empty,
// otherwise the last node of the walk, never a freed node.
void check_tail(grade::Report &r, const Ring &ring, const std::vector<const void *> &after) {
    // The freed test comes first, so a tail left on the removed only node gets that message and
    // not the plain not-NULL one. A NULL tail beside a non-empty ring falls through to the last
    // test, as it differs from the last node.
    if (ring.tail && freed(ring.tail))
        r.fail("the tail variable names a node that was freed",
               "removing the only node empties the list: set both *head and *tail to NULL");
    else if (after.empty() && ring.tail)
        r.fail("the list is empty but the tail variable is not NULL",
               "removing the only node empties the list: set both *head and *tail to NULL");
    else if (!after.empty() && ring.tail != after.back())
        r.fail("the tail variable does not name the last node of the ring",
               "removing the first node leaves the tail variable as it was");
}

void check(grade::Report &r, const dcll_cases::Row &row) {
    Ring ring = heap_ring(row.before);
    std::string unused;
    // Collected before the call, since an unlinked node can no longer be reached from head
    // afterwards.
    std::vector<const void *> before = lists_grading::walk(ring.head, &unused);
    int result = 0;
    std::string printed =
        grade::call_with_io("", [&] { result = d_at_begin(&ring.head, &ring.tail); });

    std::string fault;
    std::vector<const void *> after = lists_grading::walk(ring.head, &fault);
    r.value("the result", row.result, result,
            row.before.empty() ? "an empty list has no node to remove: return 0"
                               : "return 1 once the node is removed");
    r.output("the printed text", "", printed, "the operation prints nothing");
    // A faulty walk skips the comparison and the tail check, because the last node walked would
    // then prove nothing about the tail.
    if (!fault.empty()) {
        r.fail(fault, "the tail's next must lead to the new first node: relink it before you "
                      "free the old one");
    } else {
        Ring expected = heap_ring(row.after);
        kit_model want{}, have{};
        kit_model_list(&want, KIT_KIND_DRING, "head", expected.head, &links);
        kit_model_list(&have, KIT_KIND_DRING, "head", ring.head, &links);
        r.structure(want, have,
                    "the new first node's prev must be the tail, and the tail's next the new "
                    "first node");
        kit_model_free(&want);
        kit_model_free(&have);
        kit_ids_forget(); // its table of addresses goes with the models
        kit_release_list(expected.head, &links);
        check_tail(r, ring, after);
    }
    lists_grading::check_nodes<dcll>(r, before, after, true, shown);
    lists_grading::release(before, after, fault.empty());
}

} // namespace

void grade::exercise_cases(grade::Cases &cases, unsigned seed) {
    for (const dcll_cases::Row &row : dcll_cases::at_begin)
        cases.add(row.name, [row](grade::Report &r) { check(r, row); });

    std::mt19937 rng(seed);
    for (int k = 0; k < 8; k++) {
        // One to nine nodes, so begin() + 1 below is always valid; a single value leaves an empty
        // expected ring. An empty starting ring can come only from the table.
        std::vector<int> before(1 + rng() % 9);
        for (int &v : before)
            v = static_cast<int>(rng() % 99);
        std::vector<int> after(before.begin() + 1, before.end());
        dcll_cases::Row row{"", before, 1, after};
        cases.add_random("random " + std::to_string(k + 1) + ": delete the first node of " +
                             words(before),
                         [row](grade::Report &r) { check(r, row); });
    }
}
