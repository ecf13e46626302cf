// Printing and searching.
#include <sortsearch.h>

#include "cases/search_cases.h"

#include <harness/harness.h>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

// Test names and failure messages show the case by its name (found by
// argument-dependent lookup, so beside the row types).
inline void PrintTo(const search_case &c, std::ostream *os) {
    *os << c.name;
}
inline void PrintTo(const search_range_case &c, std::ostream *os) {
    *os << c.name;
}

namespace {

struct DisplayCase {
    const char *name;
    std::vector<int> arr;
    int count;
    std::string printed;
};

// Test names and failure messages show the case by its name.
void PrintTo(const DisplayCase &c, std::ostream *os) {
    *os << c.name;
}

const DisplayCase display_cases[] = {
    {"three_values", {3, 1, 2}, 3, "Sorted Array : 3 1 2 "},
    {"negative_and_extremes",
     {-5, 2147483647, -2147483647 - 1},
     3,
     "Sorted Array : -5 2147483647 -2147483648 "},
    {"prefix_only", {3, 1, 2}, 2, "Sorted Array : 3 1 "},
    {"empty", {}, 0, "Sorted Array : "},
    {"negative_count", {}, -1, "Sorted Array : "},
};

class Display : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(Display, PrintsLabelAndValues) {
    const DisplayCase &c = GetParam();
    auto out = harness::capture([&] { display_array(c.arr.data(), c.count); });
    EXPECT_EQ(out.out, c.printed);
}

INSTANTIATE_TEST_SUITE_P(Table, Display, ::testing::ValuesIn(display_cases), harness::RowName());

class Search : public ::testing::TestWithParam<search_case> {};

TEST_P(Search, FindsIndex) {
    const search_case &c = GetParam();
    EXPECT_EQ(linear_search(c.arr, c.count, c.key), c.linear);
    EXPECT_EQ(binary_search(c.arr, 0, c.count - 1, c.key), c.binary);
}

INSTANTIATE_TEST_SUITE_P(Table, Search, ::testing::ValuesIn(search_cases), harness::RowName());

TEST(LinearSearch, KeyTwiceGivesLowerIndex) {
    const int arr[] = {4, 8, 15, 8, 4};
    EXPECT_EQ(linear_search(arr, 5, 8), 1);
    EXPECT_EQ(linear_search(arr, -3, 4), -1);
}

TEST(BinarySearch, EveryElementOfSortedArrayAtItsIndex) {
    std::vector<int> arr;
    for (int v = -500; v < 500; v += 3)
        arr.push_back(v);
    int n = static_cast<int>(arr.size());
    for (int i = 0; i < n; ++i)
        EXPECT_EQ(binary_search(arr.data(), 0, n - 1, arr[i]), i);
    for (int i = 0; i < n; ++i)
        EXPECT_EQ(binary_search(arr.data(), 0, n - 1, arr[i] + 1), -1);
}

// Only [low, high] is searched; an empty range is given a null array, which
// would fault on any read.
class BinarySearchRange : public ::testing::TestWithParam<search_range_case> {};

TEST_P(BinarySearchRange, SearchesOnlyTheRange) {
    const search_range_case &c = GetParam();
    EXPECT_EQ(binary_search(c.count ? c.arr : nullptr, c.low, c.high, c.key), c.binary);
}

INSTANTIATE_TEST_SUITE_P(Table, BinarySearchRange, ::testing::ValuesIn(search_range_cases),
                         harness::RowName());

} // namespace
