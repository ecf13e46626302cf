// Merge sort and quicksort of large ranges on a small stack: neither may
// need stack space that grows with the range.
#include <sortsearch.h>

#include <harness/harness.h>

#include <gtest/gtest.h>

#include <pthread.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr size_t small_stack = 256 * 1024;

// Runs fn on a thread whose stack is small_stack bytes.
void on_small_stack(std::function<void()> fn) {
    pthread_attr_t attr;
    ASSERT_EQ(pthread_attr_init(&attr), 0);
    ASSERT_EQ(pthread_attr_setstacksize(&attr, small_stack), 0);
    pthread_t thread;
    auto body = [](void *arg) -> void * {
        (*static_cast<std::function<void()> *>(arg))();
        return nullptr;
    };
    ASSERT_EQ(pthread_create(&thread, &attr, body, &fn), 0);
    ASSERT_EQ(pthread_join(thread, nullptr), 0);
    pthread_attr_destroy(&attr);
}

std::vector<int> random_values(int n) {
    std::mt19937 rng(99);
    std::vector<int> v(n);
    for (int &x : v)
        x = static_cast<int>(rng());
    return v;
}

std::vector<int> sorted_copy(std::vector<int> v) {
    std::sort(v.begin(), v.end());
    return v;
}

// Merge sort of n values; checks the result and its n - 1 newlines.
void check_mergesort(std::vector<int> arr, bool small) {
    std::vector<int> expected = sorted_copy(arr);
    int high = static_cast<int>(arr.size()) - 1;
    harness::Output out;
    auto sort = [&] { out = harness::capture([&] { mergesort(arr.data(), 0, high); }); };
    if (small)
        on_small_stack(sort);
    else
        sort();
    EXPECT_TRUE(arr == expected);
    EXPECT_EQ(out.out.size(), arr.size() - 1);
    EXPECT_EQ(out.out.find_first_not_of('\n'), std::string::npos);
}

void check_quicksort(std::vector<int> arr, bool small) {
    std::vector<int> expected = sorted_copy(arr);
    int high = static_cast<int>(arr.size()) - 1;
    auto sort = [&] { quicksort(arr.data(), 0, high); };
    if (small)
        on_small_stack(sort);
    else
        sort();
    EXPECT_TRUE(arr == expected);
}

TEST(SmallStack, MergeSortMillionRandom) {
    check_mergesort(random_values(1000000), true);
}

// Already sorted, reverse sorted and all equal input: one partition level
// per element in the recursive form.
TEST(SmallStack, QuickSortDeepestCases) {
    constexpr int n = 20000;
    std::vector<int> sorted(n), reversed(n), equal(n, -3);
    for (int i = 0; i < n; ++i) {
        sorted[i] = i - n / 2;
        reversed[i] = n - i;
    }
    check_quicksort(sorted, true);
    check_quicksort(reversed, true);
    check_quicksort(equal, true);
}

#ifdef SORTSEARCH_LARGE_CASES
TEST(DefaultStack, MergeSortTenMillionRandom) {
    check_mergesort(random_values(10000000), false);
}

TEST(DefaultStack, QuickSortTenMillionRandom) {
    check_quicksort(random_values(10000000), false);
}
#endif

} // namespace
