// The tables of cases of the two insertions: the list before, the call, its
// result and the list after. ptrhead_test runs them; the graded exercise
// ptrhead/insert_at_begining runs the rows of insert_at_begining against a
// learner's definition.
#pragma once

#include <climits>
#include <vector>

namespace ptrhead_cases {

using Values = std::vector<int>;

constexpr int inserted = 7; // value of every inserted node

struct Row {
    const char *name;
    Values before;
    int pos; // insert_after_n_pos's position; unused by insert_at_begining
    int result;
    Values after;
};

inline const Values abc = {10, 20, 30};

// insert_at_begining(&head, inserted)
inline const std::vector<Row> at_begining = {
    {"insert 7 at the beginning of an empty list", {}, 0, 1, {inserted}},
    {"insert 7 at the beginning of a 1-node list", {10}, 0, 1, {inserted, 10}},
    {"insert 7 at the beginning of a 3-node list", abc, 0, 1, {inserted, 10, 20, 30}},
};

// insert_at_begining(&head, inserted) while every allocation fails
inline const std::vector<Row> at_begining_no_memory = {
    {"no memory: a 3-node list stays as it was", abc, 0, 0, abc},
    {"no memory: an empty list stays empty", {}, 0, 0, {}},
};

// insert_after_n_pos(&head, pos, inserted)
inline const std::vector<Row> after_n_pos = {
    {"after 1", abc, 1, 1, {10, inserted, 20, 30}},
    {"after 2", abc, 2, 1, {10, 20, inserted, 30}},
    {"after the count appends", abc, 3, 1, {10, 20, 30, inserted}},
    {"after 0 inserts first", abc, 0, 1, {inserted, 10, 20, 30}},
    {"after 0 on empty appends", {}, 0, 1, {inserted}},
    {"after 1 on one node appends", {10}, 1, 1, {10, inserted}},
    {"after count + 1", abc, 4, 0, abc},
    {"after 1 on empty", {}, 1, 0, {}},
    {"after INT_MAX", abc, INT_MAX, 0, abc},
    {"after -1", abc, -1, 0, abc},
    {"after INT_MIN", abc, INT_MIN, 0, abc},
    {"after -1 on empty", {}, -1, 0, {}},
};

// insert_after_n_pos(&head, pos, inserted) while every allocation fails
inline const std::vector<Row> after_n_pos_no_memory = {
    {"after 1", abc, 1, 0, abc},
    {"after 0 handed to insert_at_begining", abc, 0, 0, abc},
    {"after the count handed to insert_at_end", abc, 3, 0, abc},
    {"after 0 on empty handed to insert_at_end", {}, 0, 0, {}},
};

} // namespace ptrhead_cases
