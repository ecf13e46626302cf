// The texts the rings print and the tables of cases that are shared beyond
// the test programs: ring_shared_tests.h runs them for both editions, and the
// graded exercise scll/delete_begin runs the rows of delete_begin against a
// learner's definition. Plain data, no test framework.
#pragma once

#include <string>
#include <vector>

namespace ringtest {

using Values = std::vector<int>;

// The texts the lists print.
inline const std::string prompt = "\nEnter The Data:";
inline const std::string malloc_failed = "\nMalloc Is failed...";
inline const std::string count_empty = "Linked List is empty";
inline const std::string sorry_pos_wrong = "\nSorry Your Given position Is Wrong.....\n";
inline const std::string before_pos_wrong = "\nYour Given position Is Wrong.....\n";
inline const std::string number_missing = "Your number Not Found In Linked List";
inline const std::string penultimate_empty = "\nLinked List Is Empty\n";
inline const std::string empty_list = "\nList Is Empty";
inline const std::string end_empty = "\nLinked List Is empty";
inline const std::string empty_for_deletion = "\nList Is empty";
inline const std::string pos_wrong = "\nYour Position Is wrong";
inline const std::string number_not_found = "\nNumber is Not Found In Linked List\n";
inline const std::string in_last_node =
    "\nDeletion Not Possible Becasue Given Number is In last Node\n";

// The value every case types when an operation asks for one.
constexpr int typed_value = 9;
inline const std::string typed_input = "9";

struct Case {
    const char *name;
    Values ring;
    int arg; // pos or num; ignored by operations without one
    std::string out;
    Values after;
};

// delete_begin(head)
inline const std::vector<Case> delete_begin_cases = {
    {"delete the first node of an empty ring", {}, 0, empty_list, {}},
    {"delete the only node of a 1-node ring", {1}, 0, "", {}},
    {"delete the first node of a 2-node ring", {1, 2}, 0, "", {2}},
    {"delete the first node of a 3-node ring", {1, 2, 3}, 0, "", {2, 3}},
    {"delete the first node of a 5-node ring", {1, 2, 3, 4, 5}, 0, "", {2, 3, 4, 5}},
};

} // namespace ringtest
