// Printing and searching.
#include <sortsearch.h>

#include <harness/harness.h>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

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

struct SearchCase {
    const char *name;
    std::vector<int> arr;
    int key;
    int linear; // linear_search over the whole array
    int binary; // binary_search over [0, n - 1] (arrays sorted)
};

// Test names and failure messages show the case by its name.
void PrintTo(const SearchCase &c, std::ostream *os) {
    *os << c.name;
}

const SearchCase search_cases[] = {
    {"repeated_key_midpoint_first", {1, 2, 2, 2, 3}, 2, 1, 2},
    {"first_element", {1, 2, 2, 2, 3}, 1, 0, 0},
    {"last_element", {1, 2, 2, 2, 3}, 3, 4, 4},
    {"below_first", {1, 2, 2, 2, 3}, 0, -1, -1},
    {"above_last", {1, 2, 2, 2, 3}, 9, -1, -1},
    {"gap_between", {1, 3, 5, 7}, 4, -1, -1},
    {"negative_values", {-9, -4, -1, 0, 6}, -4, 1, 1},
    {"single_hit", {5}, 5, 0, 0},
    {"single_miss", {5}, 4, -1, -1},
    {"extremes", {-2147483647 - 1, 0, 2147483647}, 2147483647, 2, 2},
    {"empty", {}, 1, -1, -1},
};

class Search : public ::testing::TestWithParam<SearchCase> {};

TEST_P(Search, FindsIndex) {
    const SearchCase &c = GetParam();
    int n = static_cast<int>(c.arr.size());
    EXPECT_EQ(linear_search(c.arr.data(), n, c.key), c.linear);
    EXPECT_EQ(binary_search(c.arr.data(), 0, n - 1, c.key), c.binary);
}

INSTANTIATE_TEST_SUITE_P(Table, Search, ::testing::ValuesIn(search_cases), harness::RowName());

TEST(LinearSearch, KeyTwiceGivesLowerIndex) {
    const int arr[] = {4, 8, 15, 8, 4};
    EXPECT_EQ(linear_search(arr, 5, 8), 1);
    EXPECT_EQ(linear_search(arr, -3, 4), -1);
}

TEST(BinarySearch, EmptyRangeReadsNothing) {
    // A null array would fault on any read.
    EXPECT_EQ(binary_search(nullptr, 0, -1, 7), -1);
    EXPECT_EQ(binary_search(nullptr, 5, 2, 7), -1);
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

TEST(BinarySearch, SubrangeOnly) {
    const int arr[] = {1, 2, 3, 4, 5, 6};
    EXPECT_EQ(binary_search(arr, 2, 4, 1), -1);
    EXPECT_EQ(binary_search(arr, 2, 4, 6), -1);
    EXPECT_EQ(binary_search(arr, 2, 4, 4), 3);
}

} // namespace
