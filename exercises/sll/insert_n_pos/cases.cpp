// sll/insert_n_pos: the rows of insert_n_pos in the table sll_insert_test.cpp
// runs, and random lists and positions checked against the contract's
// steps (model_insert below).
#include "../sll_grading.h"

#include <random>
#include <string>

using namespace sll_grading;
using namespace sll_cases::insertion;

namespace {

// The contract's steps: what is printed and the values left.
void model_insert(const std::vector<int> &before, int p, std::string *out,
                  std::vector<int> *after) {
    int count = static_cast<int>(before.size());
    // Stands for one node_count call, which prints its message each time it meets an empty list.
    // How often and where it is called therefore shapes the expected text.
    auto take_count = [&] {
        if (count == 0)
            *out += E;
        return count;
    };
    *after = before;
    // On an empty list, position 1 counts here, again in the next test and once more before the
    // prompt, giving E three times and then P. Position 2 stops after two, and position 0 after
    // one.
    if (p > take_count()) {
        if (p != take_count() + 1) {
            *out += wrong;
            return;
        }
    } else if (p < 1) {
        *out += wrong; // the collection refuses positions of 0 or less
        return;
    }
    // Only the printing matters here; it matches the count taken to decide whether the node is
    // appended.
    take_count();
    *out += P;
    // p is now between 1 and count + 1, so the iterator is valid, and p = count + 1 inserts at
    // end(). The 9 is what check_call types when the new node asks for its value.
    after->insert(after->begin() + (p - 1), 9);
}

std::string name(const std::vector<int> &before, int p) {
    return "insert at position " + std::to_string(p) + " of " + words(before);
}

std::string list_hint(const std::vector<int> &before, int p) {
    int count = static_cast<int>(before.size());
    // Tested before the append case, so position 1 of an empty list, which is also count + 1, gets
    // the hint about the head.
    if (p == 1)
        return "at position 1 the new node becomes the head: its next is the old head";
    if (p == count + 1)
        return "position count + 1 appends (insert_end does it)";
    if (p >= 2 && p <= count)
        return "link the new node after the node at position p - 1 (return_pos_node(head, p - 1))";
    return "";
}

} // namespace

void grade::exercise_cases(grade::Cases &cases, unsigned seed) {
    for (const sll_cases::Case &c : insert_cases) {
        if (c.op != insert_n_pos)
            continue;
        cases.add(name(c.before, c.arg), [c](grade::Report &r) {
            check_call(r, c.op, c.before, c.arg, c.out, c.after, false, list_hint(c.before, c.arg));
        });
    }

    std::mt19937 rng(seed);
    for (int k = 0; k < 10; k++) {
        std::vector<int> before(rng() % 9);
        for (int &v : before)
            v = static_cast<int>(rng() % 99);
        // Positions run from -1 to count + 2, so both refusals and every valid place can occur.
        // With three nodes that is -1 to 5, of which 1 to 4 are accepted. The cast comes before
        // the subtraction so that the result can be negative.
        int p = static_cast<int>(rng() % (before.size() + 4)) - 1;
        std::string out;
        std::vector<int> after;
        model_insert(before, p, &out, &after);
        cases.add_random("random: " + name(before, p), [before, p, out, after](grade::Report &r) {
            check_call(r, insert_n_pos, before, p, out, after, false, list_hint(before, p));
        });
    }
}
