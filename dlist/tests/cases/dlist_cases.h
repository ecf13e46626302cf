// The tables of cases of the insertions next to a given node: the list before
// (its characters), the node given (by its index, or none), the value, what
// the call prints and the list after. dlist_test runs them; the graded
// exercise dlist/insert_before_num runs the rows of insert_before_num against
// a learner's definition.
#pragma once

#include <string>
#include <vector>

namespace dlist_cases {

constexpr int no_node = -1; // the call is given a null node
constexpr int X = 'X';      // character of every inserted node
inline const std::string invalid = "Invalid Insertion";

struct Row {
    const char *name;
    std::string before;
    int at; // 0-based index of the node given, or no_node
    int num;
    std::string output;
    std::string after;
};

// insert_before_num(&head, node at `at`, num)
inline const std::vector<Row> insert_before = {
    {"insert X before the first node of abc: X becomes the head", "abc", 0, X, "", "Xabc"},
    {"insert X before the middle node of abc", "abc", 1, X, "", "aXbc"},
    {"insert X before the last node of abc", "abc", 2, X, "", "abXc"},
    {"insert X before the only node of a", "a", 0, X, "", "Xa"},
    {"insert 'X' + 256 before the second node of ab: the low 8 bits are kept", "ab", 1, X + 256, "",
     "aXb"},
    {"insert X before no node (null) in abc", "abc", no_node, X, invalid, "abc"},
    {"insert X before no node (null) in an empty list", "", no_node, X, invalid, ""},
};

// insert_after_num(&head, node at `at`, num)
inline const std::vector<Row> insert_after = {
    {"after the last becomes the last", "abc", 2, X, "", "abcX"},
    {"after the head", "abc", 0, X, "", "aXbc"},
    {"after no node", "abc", no_node, X, invalid, "abc"},
};

} // namespace dlist_cases
