// dlist/insert_before_num: the rows of insert_before_num in the table
// dlist_test runs, and random lists checked against the contract (the new
// character just before the given node, links both ways).
#include "../../lists_grading.h"

#include "cases/dlist_cases.h"

#include <dlist.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

// Grades an insertion before a given node of a doubly linked list of characters. A row holds the
// starting characters, the position of the node, the character to insert, and the text and list
// expected afterwards. The check turns the position into a node pointer, runs the operation on its
// head variable, compares the printed text, and compares the links with a freshly built expected
// list when the walk finds no fault. Random rows are computed with a string insertion, so the
// expected result does not depend on any list code.
const void *next_of(const void *n) {
    return static_cast<const dlist *>(n)->next;
}
const void *prev_of(const void *n) {
    return static_cast<const dlist *>(n)->prev;
}
int value_of(const void *n) {
    return static_cast<const dlist *>(n)->data;
}
const kit_links links = {next_of, prev_of, value_of};

std::string shown(const dlist *n) {
    return std::string(1, static_cast<char>(n->data));
}

// Appends one malloc'ed node per character and returns the head, which stays NULL for an empty
// string.
dlist *heap_list(const std::string &chars) {
    dlist *head = nullptr, *last = nullptr;
    for (char c : chars) {
        dlist *n = static_cast<dlist *>(std::malloc(sizeof(dlist)));
        n->prev = last;
        // The same conversion the reference solution applies to num, so a byte above 127 gives
        // equal data on both sides whether plain char is signed or not.
        n->data = static_cast<signed char>(c);
        n->next = nullptr;
        (last ? last->next : head) = n;
        last = n;
    }
    return head;
}

// The hint for the list that came back, from the problem its model found.
std::string hint(const dlist_cases::Row &row, const kit_model &got) {
    // The count is tested before the first problem is read, and find() == 0 accepts only text that
    // starts with these words. This case goes first because a wrong prev can occur at any
    // position, the head included.
    if (got.problem_count > 0 && std::string(got.problems[0]).find("wrong prev") == 0)
        return "set the given node's prev to the new node, after the new node took the old one";
    if (row.at == 0)
        return "before the head the new node becomes the head: store it in *head_ref";
    return "four links change: the new node's prev and next, the predecessor's next and the "
           "given node's prev";
}

void check(grade::Report &r, const dlist_cases::Row &row) {
    dlist *head = heap_list(row.before);
    std::string unused;
    std::vector<const void *> before = lists_grading::walk(head, &unused);
    // The position indexes the nodes recorded before the call, so it must be below their number.
    // The no_node marker is tested first and becomes NULL, never an index.
    dlist *given = row.at == dlist_cases::no_node
                       ? nullptr
                       : static_cast<dlist *>(const_cast<void *>(before[row.at]));
    std::string printed =
        grade::call_with_io("", [&] { insert_before_num(&head, given, row.num); });

    std::string fault;
    std::vector<const void *> after = lists_grading::walk(head, &fault);
    r.output("the printed text", row.output, printed,
             given ? "a node was given: link the new node and print nothing"
                   : "a NULL node is refused with \"Invalid Insertion\", before anything is "
                     "read through it");
    if (!fault.empty()) {
        r.fail(fault, "");
    } else {
        dlist *expected = heap_list(row.after);
        kit_model want{}, have{};
        kit_model_list(&want, KIT_KIND_DLIST, "head", expected, &links);
        kit_model_list(&have, KIT_KIND_DLIST, "head", head, &links);
        r.structure(want, have, hint(row, have));
        kit_model_free(&want);
        kit_model_free(&have);
        kit_ids_forget(); // its table of addresses goes with the models
        kit_release_list(expected, &links);
    }
    lists_grading::check_nodes<dlist>(r, before, after, false, shown);
    lists_grading::release(before, after, fault.empty());
}

// "insert X before the 2nd node of abc".
std::string name(const std::string &chars, int at, char c) {
    // Nine entries match the longest random list: at runs from 0 to 8. Longer random lists would
    // need more ordinals here.
    static const char *const ordinal[] = {"1st", "2nd", "3rd", "4th", "5th",
                                          "6th", "7th", "8th", "9th"};
    return std::string("insert ") + c + " before the " + ordinal[at] + " node of " + chars;
}

} // namespace

void grade::exercise_cases(grade::Cases &cases, unsigned seed) {
    for (const dlist_cases::Row &row : dlist_cases::insert_before)
        cases.add(row.name, [row](grade::Report &r) { check(r, row); });

    std::mt19937 rng(seed);
    for (int k = 0; k < 8; k++) {
        std::string chars(1 + rng() % 9, 'a');
        for (char &c : chars)
            c = static_cast<char>('a' + rng() % 26);
        // Always a real node, so random rows expect no printed text; the NULL node is left to the
        // table.
        int at = static_cast<int>(rng() % chars.size());
        // Upper case against the lower-case list, so the new node stands out in the case name and
        // in a failure.
        char c = static_cast<char>('A' + rng() % 26);
        std::string after = chars;
        // The string insertion mirrors the operation: "abc" with at 1 and c 'X' gives "aXbc", and
        // at 0 gives "Xabc", where the head must move.
        after.insert(after.begin() + at, c);
        dlist_cases::Row row{"", chars, at, c, "", after};
        cases.add_random("random " + std::to_string(k + 1) + ": " + name(chars, at, c),
                         [row](grade::Report &r) { check(r, row); });
    }
}
