// What the range sorts call, and in which order. This program defines merge,
// partition and swap itself: the library calls its sister operations through
// their exported names, so those calls land here, are logged, and go on to
// the library's own definitions. The log is compared with the recursive
// algorithms written out below.
#include <sortsearch.h>

#include <harness/harness.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

std::vector<std::string> calls;
const int *logged_array = nullptr; // swaps are logged as indexes into it

std::string call(const char *op, int a, int b, int c = -1) {
    std::string s = std::string(op) + "(" + std::to_string(a) + "," + std::to_string(b);
    if (c >= 0)
        s += "," + std::to_string(c);
    return s + ")";
}

} // namespace

extern "C" void merge(int *arr, int low, int mid, int high) {
    static auto library_merge = harness::next_definition<void (*)(int *, int, int, int)>("merge");
    calls.push_back(call("merge", low, mid, high));
    library_merge(arr, low, mid, high);
}

extern "C" int partition(int *arr, int low, int high) {
    static auto library_partition = harness::next_definition<int (*)(int *, int, int)>("partition");
    calls.push_back(call("partition", low, high));
    return library_partition(arr, low, high);
}

extern "C" void swap(int *a, int *b) {
    static auto library_swap = harness::next_definition<void (*)(int *, int *)>("swap");
    calls.push_back(
        call("swap", static_cast<int>(a - logged_array), static_cast<int>(b - logged_array)));
    library_swap(a, b);
}

namespace {

// The recursive merge sort, logging its merges.
void model_mergesort(std::vector<std::string> &log, int low, int high) {
    if (low >= high)
        return;
    int mid = (low + high) / 2;
    model_mergesort(log, low, mid);
    model_mergesort(log, mid + 1, high);
    log.push_back(call("merge", low, mid, high));
}

// The recursive quicksort with its last-element partition, logging each
// partition and each exchange, and sorting v as it goes.
void model_quicksort(std::vector<std::string> &log, std::vector<int> &v, int low, int high) {
    if (low >= high)
        return;
    log.push_back(call("partition", low, high));
    int pivot = v[high], i = low - 1;
    for (int j = low; j < high; ++j) {
        if (v[j] <= pivot && ++i != j) {
            log.push_back(call("swap", i, j));
            std::swap(v[i], v[j]);
        }
    }
    if (i + 1 != high) {
        log.push_back(call("swap", i + 1, high));
        std::swap(v[i + 1], v[high]);
    }
    model_quicksort(log, v, low, i);
    model_quicksort(log, v, i + 2, high);
}

struct Input {
    const char *name;
    std::vector<int> values;
};

void PrintTo(const Input &in, std::ostream *os) {
    *os << in.name;
}

std::vector<int> random_values(int n, int spread, unsigned seed) {
    std::mt19937 rng(seed);
    std::vector<int> v(n);
    for (int &x : v)
        x = static_cast<int>(rng() % static_cast<unsigned>(spread)) - spread / 2;
    return v;
}

std::vector<int> ascending(int n) {
    std::vector<int> v(n);
    for (int i = 0; i < n; ++i)
        v[i] = i;
    return v;
}

const Input inputs[] = {
    {"part_example", {3, 1, 2}},
    {"equal_keys_before_smaller", {2, 2, 1}},
    {"sorted", ascending(40)},
    {"reversed",
     [] {
         std::vector<int> v = ascending(40);
         std::reverse(v.begin(), v.end());
         return v;
     }()},
    {"all_equal", std::vector<int>(25, 7)},
    {"random", random_values(300, 1000000, 5)},
    {"random_with_repeats", random_values(300, 12, 6)},
};

class CallOrder : public ::testing::TestWithParam<Input> {};

TEST_P(CallOrder, MergeSortMergesDepthFirstWithOneNewlineEach) {
    std::vector<int> v = GetParam().values;
    const int high = static_cast<int>(v.size()) - 1;
    std::vector<std::string> expected;
    model_mergesort(expected, 0, high);

    calls.clear();
    auto out = harness::capture([&] { mergesort(v.data(), 0, high); });
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(out.out, std::string(expected.size(), '\n'));
    EXPECT_TRUE(std::is_sorted(v.begin(), v.end()));
}

TEST_P(CallOrder, QuickSortPartitionsAndExchangesAsTheRecursion) {
    std::vector<int> v = GetParam().values, model = v;
    const int high = static_cast<int>(v.size()) - 1;
    std::vector<std::string> expected;
    model_quicksort(expected, model, 0, high);

    calls.clear();
    logged_array = v.data();
    quicksort(v.data(), 0, high);
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(v, model);
}

INSTANTIATE_TEST_SUITE_P(Table, CallOrder, ::testing::ValuesIn(inputs), harness::RowName());

// Sorted input: every partition finds each element <= its pivot at i == j and
// the pivot already in place, so quicksort exchanges nothing.
TEST(CallOrder, QuickSortOfSortedInputExchangesNothing) {
    std::vector<int> v = ascending(60);
    calls.clear();
    logged_array = v.data();
    quicksort(v.data(), 0, 59);
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                            [](const std::string &c) { return c.rfind("swap", 0) == 0; }),
              0);
    EXPECT_EQ(calls.size(), 59u); // one partition per level
}

} // namespace
