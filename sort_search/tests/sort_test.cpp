// The five sorts, merge and partition against sorted copies made by the
// standard library.
#include <sortsearch.h>

#include "cases/merge_cases.h"
#include "cases/partition_cases.h"

#include <harness/harness.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <ostream>
#include <string>
#include <vector>

// Test names and failure messages show the case by its name (found by
// argument-dependent lookup, so beside the row type, outside the anonymous
// namespace).
inline void PrintTo(const merge_case &c, std::ostream *os) {
    *os << c.name;
}

namespace {

constexpr int guard = 777777;
constexpr int pad = 2; // guard cells on each side of the sorted range

int newlines(const std::string &s) {
    return static_cast<int>(std::count(s.begin(), s.end(), '\n'));
}

// Every sort as (array, count); the range sorts get [0, count - 1].
struct Sort {
    const char *name;
    std::function<void(int *, int)> run;
    int max_size; // the quadratic sorts stay small
};

const Sort sorts[] = {
    {"bubble", bubble_sort, 1000},
    {"selection", selection_sort, 1000},
    {"insertion", insertion_sort, 1000},
    {"merge", [](int *a, int n) { mergesort(a, 0, n - 1); }, 1 << 30},
    {"quick", [](int *a, int n) { quicksort(a, 0, n - 1); }, 1 << 30},
};

using Shape = std::vector<int> (*)(int n, std::mt19937 &rng);

struct Input {
    const char *name;
    Shape make;
};

const Input inputs[] = {
    {"random",
     [](int n, std::mt19937 &rng) {
         std::vector<int> v(n);
         for (int &x : v)
             x = static_cast<int>(rng());
         return v;
     }},
    {"sorted",
     [](int n, std::mt19937 &) {
         std::vector<int> v(n);
         for (int i = 0; i < n; ++i)
             v[i] = i * 3 - n;
         return v;
     }},
    {"reversed",
     [](int n, std::mt19937 &) {
         std::vector<int> v(n);
         for (int i = 0; i < n; ++i)
             v[i] = n - i;
         return v;
     }},
    {"all_equal", [](int n, std::mt19937 &) { return std::vector<int>(n, 42); }},
    {"negative",
     [](int n, std::mt19937 &rng) {
         std::vector<int> v(n);
         for (int &x : v)
             x = -static_cast<int>(rng() % 1000) - 1;
         return v;
     }},
    {"few_distinct_with_extremes",
     [](int n, std::mt19937 &rng) {
         constexpr int values[] = {-2147483647 - 1, -1, 0, 1, 2147483647};
         std::vector<int> v(n);
         for (int &x : v)
             x = values[rng() % 5];
         return v;
     }},
};

void PrintTo(const Sort &s, std::ostream *os) {
    *os << s.name;
}
void PrintTo(const Input &i, std::ostream *os) {
    *os << i.name;
}

const int sizes[] = {0, 1, 2, 3, 5, 8, 17, 100, 1000, 20000};

class SortCase : public ::testing::TestWithParam<std::tuple<Sort, Input>> {};

TEST_P(SortCase, MatchesStandardSortForEverySize) {
    const auto &[sort, shape] = GetParam();
    std::mt19937 rng(2024);
    for (int n : sizes) {
        if (n > sort.max_size)
            continue;
        std::vector<int> data = shape.make(n, rng);
        std::vector<int> expected = data;
        std::sort(expected.begin(), expected.end());

        // The range sits between guard cells that no sort may touch.
        std::vector<int> arr(pad, guard);
        arr.insert(arr.end(), data.begin(), data.end());
        arr.insert(arr.end(), pad, guard);
        auto out = harness::capture([&] { sort.run(arr.data() + pad, n); });

        std::vector<int> sorted(arr.begin() + pad, arr.end() - pad);
        EXPECT_EQ(sorted, expected) << "n = " << n;
        EXPECT_EQ(std::vector<int>(arr.begin(), arr.begin() + pad), std::vector<int>(pad, guard));
        EXPECT_EQ(std::vector<int>(arr.end() - pad, arr.end()), std::vector<int>(pad, guard));
        // Only merge sort prints: one newline per merge, n - 1 for n elements.
        int lines = std::string(sort.name) == "merge" ? std::max(n - 1, 0) : 0;
        EXPECT_EQ(out.out, std::string(lines, '\n')) << "n = " << n;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, SortCase, ::testing::Combine(::testing::ValuesIn(sorts), ::testing::ValuesIn(inputs)),
    [](const auto &info) {
        return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

TEST(Sorts, EmptyOrReversedRangeChangesNothing) {
    int arr[] = {3, 1, 2};
    auto out = harness::capture([&] {
        bubble_sort(arr, -1);
        selection_sort(arr, -2147483647 - 1);
        insertion_sort(arr, 0);
        mergesort(arr, 2, 1);
        mergesort(arr, 1, 1);
        quicksort(arr, 2, 0);
    });
    EXPECT_EQ(std::vector<int>(arr, arr + 3), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(out.out, "");
}

TEST(Sorts, SubrangeOnly) {
    int arr[] = {9, 8, 7, 6, 5, 4};
    auto out = harness::capture([&] { mergesort(arr, 1, 4); });
    EXPECT_EQ(std::vector<int>(arr, arr + 6), (std::vector<int>{9, 5, 6, 7, 8, 4}));
    EXPECT_EQ(out.out, "\n\n\n");
    quicksort(arr, 0, 2);
    EXPECT_EQ(std::vector<int>(arr, arr + 6), (std::vector<int>{5, 6, 9, 7, 8, 4}));
}

using sortsearch_cases::partition_cases;
using sortsearch_cases::PartitionCase;

class Partition : public ::testing::TestWithParam<PartitionCase> {};

TEST_P(Partition, ArrangesAroundLastElement) {
    PartitionCase c = GetParam();
    EXPECT_EQ(partition(c.arr.data(), c.low, c.high), c.pivot_index);
    EXPECT_EQ(c.arr, c.after);
}

INSTANTIATE_TEST_SUITE_P(Table, Partition, ::testing::ValuesIn(partition_cases),
                         harness::RowName());

TEST(Partition, SplitsRandomRanges) {
    std::mt19937 rng(7);
    for (int n = 1; n < 200; n += 7) {
        std::vector<int> v(n);
        for (int &x : v)
            x = static_cast<int>(rng() % 20) - 10;
        int pivot = v.back();
        int p = partition(v.data(), 0, n - 1);
        ASSERT_EQ(v[p], pivot);
        for (int i = 0; i < p; ++i)
            EXPECT_LE(v[i], pivot);
        for (int i = p + 1; i < n; ++i)
            EXPECT_GT(v[i], pivot);
    }
}

std::vector<int> elements(const int *arr, int count) {
    return std::vector<int>(arr, arr + count);
}

class Merge : public ::testing::TestWithParam<merge_case> {};

TEST_P(Merge, MergesRunsWithOrWithoutScratch) {
    const merge_case &c = GetParam();
    const std::vector<int> after = elements(c.after, c.count);
    std::vector<int> arr = elements(c.arr, c.count);
    auto out = harness::capture([&] { merge(arr.data(), c.low, c.mid, c.high); });
    EXPECT_EQ(arr, after);
    EXPECT_EQ(out.out, ""); // only mergesort prints
    // When the heap refuses scratch storage, the in-place path gives the same.
    arr = elements(c.arr, c.count);
    {
        harness::AllocFailure no_heap;
        merge(arr.data(), c.low, c.mid, c.high);
    }
    EXPECT_EQ(arr, after);
}

INSTANTIATE_TEST_SUITE_P(Table, Merge, ::testing::ValuesIn(merge_cases), harness::RowName());

// Left runs too long for merge's own small buffer take scratch from the heap;
// when the heap refuses, the in-place merge gives the same result.
TEST(Merge, LongLeftRunWithOrWithoutHeap) {
    std::mt19937 rng(3);
    for (int left : {257, 300, 1000})
        for (int right : {1, 5, 400}) {
            std::vector<int> a(left), b(right);
            for (int &x : a)
                x = static_cast<int>(rng() % 50);
            for (int &x : b)
                x = static_cast<int>(rng() % 50);
            std::sort(a.begin(), a.end());
            std::sort(b.begin(), b.end());
            std::vector<int> expected(left + right);
            std::merge(a.begin(), a.end(), b.begin(), b.end(), expected.begin());

            std::vector<int> runs = a;
            runs.insert(runs.end(), b.begin(), b.end());
            std::vector<int> arr = runs;
            merge(arr.data(), 0, left - 1, left + right - 1);
            EXPECT_EQ(arr, expected) << left << " + " << right;

            arr = runs;
            int refused = 0;
            {
                harness::AllocFailure no_heap;
                merge(arr.data(), 0, left - 1, left + right - 1);
                refused = no_heap.failed();
            }
            EXPECT_EQ(refused, 1) << left << " + " << right;
            EXPECT_EQ(arr, expected) << left << " + " << right << " in place";
        }
}

// Without heap scratch the merges run in place: same result, same newlines.
TEST(MergeSort, WithoutHeapSortsInPlace) {
    std::mt19937 rng(11);
    std::vector<int> arr(3000);
    for (int &x : arr)
        x = static_cast<int>(rng() % 100);
    std::vector<int> expected = arr;
    std::sort(expected.begin(), expected.end());
    int refused = 0;
    auto out = harness::capture([&] {
        harness::AllocFailure no_heap;
        mergesort(arr.data(), 0, 2999);
        refused = no_heap.failed();
    });
    EXPECT_GE(refused, 1);
    EXPECT_EQ(arr, expected);
    EXPECT_EQ(newlines(out.out), 2999);
}

// Right parts of two elements pile up: [S(k-1), 3k+1, 3k+2, 3k] partitions
// into [S(k-1), 3k, 3k+2, 3k+1], leaving {3k+2, 3k+1} to wait while S(k-1)
// is sorted, so k ranges wait at once.
std::vector<int> piling_input(int k) {
    std::vector<int> v;
    for (int level = 1; level <= k; ++level) {
        v.push_back(3 * level + 1);
        v.push_back(3 * level + 2);
        v.push_back(3 * level);
    }
    return v;
}

TEST(QuickSort, ManyWaitingRanges) {
    std::vector<int> arr = piling_input(500);
    std::vector<int> expected = arr;
    std::sort(expected.begin(), expected.end());
    quicksort(arr.data(), 0, static_cast<int>(arr.size()) - 1);
    EXPECT_EQ(arr, expected);
}

// When the waiting ranges cannot get more room, the rest is still sorted.
TEST(QuickSort, ManyWaitingRangesWithoutHeap) {
    std::vector<int> arr = piling_input(500);
    std::vector<int> expected = arr;
    std::sort(expected.begin(), expected.end());
    int refused = 0;
    {
        harness::AllocFailure no_heap;
        quicksort(arr.data(), 0, static_cast<int>(arr.size()) - 1);
        refused = no_heap.failed();
    }
    EXPECT_GE(refused, 1);
    EXPECT_EQ(arr, expected);
}

} // namespace
