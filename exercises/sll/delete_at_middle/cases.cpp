// sll/delete_at_middle: the rows of delete_at_middle in the table
// sll_delete_test.cpp runs, and random lists checked against the
// contract's steps (model_delete below). A node the operation unlinks
// must be freed.
#include "../sll_grading.h"

#include <random>
#include <string>

using namespace sll_grading;
using namespace sll_cases::deletion;

namespace {

// Gives delete_at_middle the Op form that check_call invokes with a head and an argument. The same
// value picks the matching table rows and runs the random cases.
sll_cases::Op const delete_middle = sll_cases::head_only<delete_at_middle>;

// The contract's steps: the count, then delete_n_pos at count / 2.
void model_delete(const std::vector<int> &before, std::string *out, std::vector<int> *after) {
    int count = static_cast<int>(before.size());
    *after = before;
    // This test must come before the one on count / 2, since 0 / 2 is 0 as well and an empty list
    // would get the position message. E comes first because the count is taken, and prints, before
    // the list is refused.
    if (count == 0) {
        *out = E + "\nList Is Empty";
        return;
    }
    // Only a one-node list gets here: 1 / 2 is 0, which is no valid position, so the list stays as
    // it was.
    if (count / 2 == 0) {
        *out = wrong;
        return;
    }
    // Positions start at 1 and indexes at 0. Five nodes give position 2, so index 1 goes and [1 2
    // 3 4 5] becomes [1 3 4 5].
    after->erase(after->begin() + (count / 2 - 1));
}

std::string name(const std::vector<int> &before) {
    int count = static_cast<int>(before.size());
    if (count == 0)
        return "delete the middle of an empty list";
    return "delete the middle of " + words(before) + " (position " + std::to_string(count / 2) +
           ")";
}

std::string list_hint(const std::vector<int> &before) {
    int count = static_cast<int>(before.size());
    // For five nodes the hint names position 2, where rounding up would give 3.
    if (count % 2 == 1 && count > 1)
        return "the middle is position count / 2, rounded down (" + std::to_string(count / 2) +
               " for " + std::to_string(count) + " nodes), not count / 2 + 1";
    if (count == 2 || count == 3)
        return "position 1 is the head: the second node becomes the head";
    return "";
}

} // namespace

void grade::exercise_cases(grade::Cases &cases, unsigned seed) {
    for (const sll_cases::Case &c : delete_cases) {
        // The table also serves other deletions, so rows for a different operation are passed
        // over.
        if (c.op != delete_middle)
            continue;
        cases.add(name(c.before), [c](grade::Report &r) {
            check_call(r, c.op, c.before, c.arg, c.out, c.after, true, list_hint(c.before));
        });
    }

    std::mt19937 rng(seed);
    for (int k = 0; k < 10; k++) {
        // One to twelve values: the one-node refusal can come up at random, the empty list cannot.
        std::vector<int> before(1 + rng() % 12);
        for (int &v : before)
            v = static_cast<int>(rng() % 99);
        std::string out;
        std::vector<int> after;
        model_delete(before, &out, &after);
        cases.add_random("random: " + name(before), [before, out, after](grade::Report &r) {
            check_call(r, delete_middle, before, 0, out, after, true, list_hint(before));
        });
    }
}
