// The cases of partition: the array and range before the call, the array
// after it and the index returned. sort_test.cpp runs them, and so does the
// graded exercise sort/partition (exercises/sort/partition/cases.cpp).
#pragma once

#include <ostream>
#include <vector>

namespace sortsearch_cases {

struct PartitionCase {
    const char *name;
    std::vector<int> arr;
    int low, high;
    std::vector<int> after;
    int pivot_index;
};

// Test names and failure messages show the case by its name.
inline void PrintTo(const PartitionCase &c, std::ostream *os) {
    *os << c.name;
}

inline const PartitionCase partition_cases[] = {
    {"three_one_two", {3, 1, 2}, 0, 2, {1, 2, 3}, 1},
    // Lomuto's exact arrangement: 2 and 1 move forward in order, the pivot
    // changes places with the first larger element.
    {"exact_arrangement", {5, 2, 8, 1, 9, 3}, 0, 5, {2, 1, 3, 5, 9, 8}, 2},
    {"all_equal_returns_high", {4, 4, 4, 4}, 0, 3, {4, 4, 4, 4}, 3},
    {"sorted_unchanged", {1, 2, 3, 4}, 0, 3, {1, 2, 3, 4}, 3},
    {"pivot_smallest", {5, 6, 7, 1}, 0, 3, {1, 6, 7, 5}, 0},
    {"subrange", {9, 3, 1, 2, 0}, 1, 3, {9, 1, 2, 3, 0}, 2},
    {"single_element", {7, 3}, 1, 1, {7, 3}, 1},
    {"empty_range_untouched", {7, 3}, 1, 0, {7, 3}, 1},
};

} // namespace sortsearch_cases
