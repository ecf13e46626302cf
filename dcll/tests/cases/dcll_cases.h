// The tables of cases of the deletions at the two ends: the ring before, its
// result and the ring after (head to tail). dcll_test runs them; the graded
// exercise dcll/d_at_begin runs the rows of d_at_begin against a learner's
// definition.
#pragma once

#include <vector>

namespace dcll_cases {

using Values = std::vector<int>;

struct Row {
    const char *name;
    Values before;
    int result;
    Values after;
};

// d_at_begin(&head, &tail)
inline const std::vector<Row> at_begin = {
    {"delete the first node of a 3-node ring", {10, 20, 30}, 1, {20, 30}},
    {"delete the first node of a 2-node ring", {10, 20}, 1, {20}},
    {"delete the only node of a 1-node ring", {5}, 1, {}},
    {"delete the first node of an empty ring", {}, 0, {}},
};

// d_at_end(&head, &tail)
inline const std::vector<Row> at_end = {
    {"delete the last node of a 3-node ring", {10, 20, 30}, 1, {10, 20}},
    {"delete the last node of a 2-node ring", {10, 20}, 1, {10}},
    {"delete the only node of a 1-node ring", {5}, 1, {}},
    {"delete the last node of an empty ring", {}, 0, {}},
};

} // namespace dcll_cases
