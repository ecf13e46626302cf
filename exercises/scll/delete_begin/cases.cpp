// scll/delete_begin: the rows of delete_begin in the table both ring
// editions' tests run, and random rings checked against the contract (the
// first value gone, the last node leading to the second). The node the
// operation unlinks must be freed.
#include "../../lists_grading.h"

#include <scll.h>

#include "cases/ring_cases.h"

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

const void *next_of(const void *n) {
    return static_cast<const scll *>(n)->next;
}
int value_of(const void *n) {
    return static_cast<const scll *>(n)->data;
}
// Both the picture models and kit_release_list reach scll's fields only through these callbacks,
// since they handle nodes as const void *.
const kit_links links = {next_of, nullptr, value_of};

std::string shown(const scll *n) {
    return std::to_string(n->data);
}

// Builds a ring holding the values in order and returns its head, or NULL for no values. Each node
// is its own malloc block, so delete_begin can free one without touching the others.
scll *heap_ring(const std::vector<int> &values) {
    scll *head = nullptr, *last = nullptr;
    for (int v : values) {
        scll *n = static_cast<scll *>(std::malloc(sizeof(scll)));
        n->data = v;
        if (last)
            last->next = n;
        else
            head = n;
        last = n;
    }
    // Until this link is set, the last node's next is still uninitialised malloc memory. With a
    // single value, last and head are the same node, so it comes to point at itself.
    if (last)
        last->next = head;
    return head;
}

std::string words(const std::vector<int> &values) {
    if (values.empty())
        return "an empty ring";
    return "a " + std::to_string(values.size()) + "-node ring " + grade::bracketed(values);
}

void check(grade::Report &r, const ringtest::Case &row) {
    scll *head = heap_ring(row.ring);
    std::string unused;
    // The old addresses have to be collected before the call, because delete_begin may free the
    // head and the ring could then no longer be walked from it.
    std::vector<const void *> before = lists_grading::walk(head, &unused);
    scll *result = nullptr;
    std::string printed = grade::call_with_io("", [&] { result = delete_begin(head); });

    std::string fault;
    std::vector<const void *> after = lists_grading::walk(result, &fault);
    r.output("the printed text", row.out, printed,
             row.ring.empty() ? "an empty list prints \"\\nList Is Empty\" as it is: a line "
                                "break before the words and none after them"
                              : "a ring that has a node to remove prints nothing");
    // The pictures are compared only when the walk met no fault. With a broken ring, the fault
    // itself is reported, with a hint that depends on whether the ring had one node.
    if (!fault.empty()) {
        r.fail(fault, row.ring.size() == 1
                          ? "a one-node ring is its own last node: free it and return NULL"
                          : "the last node's next must lead to the new head: relink it before "
                            "you free the old head");
    } else {
        // The expected ring is made by the same builder as the input, so it closes the same way.
        // An empty row.after gives NULL, the result wanted once the only node is gone.
        scll *expected = heap_ring(row.after);
        kit_model want{}, have{};
        kit_model_list(&want, KIT_KIND_RING, "head", expected, &links);
        kit_model_list(&have, KIT_KIND_RING, "head", result, &links);
        r.structure(want, have,
                    "return the second node as the new head, with the last node leading to it");
        kit_model_free(&want);
        kit_model_free(&have);
        kit_ids_forget(); // its table of addresses goes with the models
        kit_release_list(expected, &links);
    }
    lists_grading::check_nodes<scll>(r, before, after, true, shown);
    // This comes last because check_nodes still needs the addresses of both walks.
    lists_grading::release(before, after, fault.empty());
}

} // namespace

void grade::exercise_cases(grade::Cases &cases, unsigned seed) {
    for (const ringtest::Case &row : ringtest::delete_begin_cases)
        cases.add(row.name, [row](grade::Report &r) { check(r, row); });

    std::mt19937 rng(seed);
    for (int k = 0; k < 8; k++) {
        // The size runs from 1 to 9, so begin() + 1 below is valid and the empty ring is left to
        // the table.
        std::vector<int> ring(1 + rng() % 9);
        for (int &v : ring)
            v = static_cast<int>(rng() % 99);
        // From [4 7 2] this leaves [7 2]; from a one-node ring it leaves nothing.
        std::vector<int> after(ring.begin() + 1, ring.end());
        ringtest::Case row{"", ring, 0, "", after};
        cases.add_random("random " + std::to_string(k + 1) + ": delete the first node of " +
                             words(ring),
                         [row](grade::Report &r) { check(r, row); });
    }
}
