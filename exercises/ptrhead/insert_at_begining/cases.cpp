// ptrhead/insert_at_begining: the rows of insert_at_begining in the table
// ptrhead_test runs (with and without memory), and random lists checked
// against the contract (the new value in front of the old ones). The case
// defines create_node, so that it can refuse memory for the no-memory rows
// and count the calls.
#include "../../lists_grading.h"

#include "cases/ptrhead_cases.h"

#include <single_linked_list.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

using lists_grading::freed;

namespace {

bool refuse_memory = false;
int nodes_made = 0;

const void *next_of(const void *n) {
    return static_cast<const node *>(n)->next;
}
int value_of(const void *n) {
    return static_cast<const node *>(n)->data;
}
const kit_links links = {next_of, nullptr, value_of};

std::string shown(const node *n) {
    return std::to_string(n->data);
}

node *heap_list(const std::vector<int> &values) {
    node *head = nullptr;
    node **link = &head;
    for (int v : values) {
        *link = static_cast<node *>(std::malloc(sizeof(node)));
        (*link)->data = v;
        (*link)->next = nullptr;
        link = &(*link)->next;
    }
    return head;
}

std::string words(const std::vector<int> &values) {
    if (values.empty())
        return "an empty list";
    return "a " + std::to_string(values.size()) + "-node list " + grade::bracketed(values);
}

// A hint from what came back: the old list alone, the new node alone.
std::string hint(const std::vector<int> &before, const std::vector<int> &got) {
    if (got == before)
        return "store the new node in *head, the caller's head variable: changing the "
               "parameter head or a copy of it changes nothing for the caller";
    if (got.size() == 1 && before.size() > 0)
        return "set the new node's next to the old first node before the head variable moves";
    if (!got.empty() && got.back() == ptrhead_cases::inserted)
        return "the new node goes in front of the first node, not after the last";
    return "";
}

void check(grade::Report &r, const ptrhead_cases::Row &row, bool no_memory) {
    node *head = heap_list(row.before);
    std::string unused;
    std::vector<const void *> before = lists_grading::walk(head, &unused);
    refuse_memory = no_memory;
    nodes_made = 0;
    int result = 0;
    std::string printed = grade::call_with_io(
        "", [&] { result = insert_at_begining(&head, ptrhead_cases::inserted); });
    refuse_memory = false;

    std::string fault;
    std::vector<const void *> after = lists_grading::walk(head, &fault);
    r.value("the result", row.result, result,
            no_memory ? "create_node returned NULL: return 0 and leave the list as it was"
                      : "return 1 once the node is in");
    r.output("the printed text", "", printed, "the operation prints nothing");
    if (!no_memory && nodes_made != 1)
        r.value("the number of calls of create_node", 1, nodes_made,
                "take the new node from create_node(data), once");
    if (!fault.empty()) {
        r.fail(fault, "");
    } else {
        node *expected = heap_list(row.after);
        kit_model want{}, have{};
        kit_model_list(&want, KIT_KIND_LIST, "head", expected, &links);
        kit_model_list(&have, KIT_KIND_LIST, "head", head, &links);
        std::vector<int> got;
        for (const void *p : after)
            got.push_back(value_of(p));
        r.structure(want, have, hint(row.before, got));
        kit_model_free(&want);
        kit_model_free(&have);
        kit_ids_forget(); // its table of addresses goes with the models
        kit_release_list(expected, &links);
    }
    lists_grading::check_nodes<node>(r, before, after, false, shown);
    lists_grading::release(before, after, fault.empty());
}

} // namespace

// The companion the operation takes its node from, standing in for the
// collection's: it refuses memory when the case says so.
extern "C" node *create_node(int data) {
    if (refuse_memory)
        return nullptr;
    nodes_made++;
    node *n = static_cast<node *>(std::malloc(sizeof(node)));
    n->data = data;
    n->next = nullptr;
    return n;
}

void grade::exercise_cases(grade::Cases &cases, unsigned seed) {
    for (const ptrhead_cases::Row &row : ptrhead_cases::at_begining)
        cases.add(row.name, [row](grade::Report &r) { check(r, row, false); });
    for (const ptrhead_cases::Row &row : ptrhead_cases::at_begining_no_memory)
        cases.add(row.name, [row](grade::Report &r) { check(r, row, true); });

    std::mt19937 rng(seed);
    for (int k = 0; k < 8; k++) {
        std::vector<int> before(rng() % 9);
        for (int &v : before)
            v = static_cast<int>(rng() % 99);
        std::vector<int> after = before;
        after.insert(after.begin(), ptrhead_cases::inserted);
        ptrhead_cases::Row row{"", before, 0, 1, after};
        cases.add_random("random " + std::to_string(k + 1) + ": insert 7 at the beginning of " +
                             words(before),
                         [row](grade::Report &r) { check(r, row, false); });
    }
}
