// sort/partition: the rows of the table sort_test.cpp runs, a quicksort of
// the library built on the learner's partition, and random ranges checked
// against the contract's own steps (lomuto below). Every exchange goes
// through swap, which this file watches: the program's swap records each
// call and hands it on to the library's.
#include <sortsearch.h>

#include "cases/partition_cases.h"
#include "grade/case.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

// The array of the running case and its range, so that a swap can name
// its cells and tell a cell outside the range.
const int *case_array = nullptr;
long case_size = 0;
int case_low = 0, case_high = -1;
std::vector<std::string> swaps;
std::string swap_fault; // the first swap that reached outside low .. high

// The library's swap, found once before the cases run (dlsym allocates the
// first time it is called: in a case, that would look like the case's heap
// growing).
using swap_fn = void (*)(int *, int *);
swap_fn library_swap = nullptr;

std::string cell(const int *p) {
    return "arr[" + std::to_string(p - case_array) + "]";
}

// The contract's steps: pivot arr[high], i from low - 1, exchange through
// swap only when the indexes differ; returns the pivot's index.
int lomuto(std::vector<int> &v, int low, int high, std::vector<std::string> &log) {
    auto exchange = [&](int a, int b) {
        std::swap(v[static_cast<size_t>(a)], v[static_cast<size_t>(b)]);
        log.push_back("swap(arr[" + std::to_string(a) + "], arr[" + std::to_string(b) + "])");
    };
    if (low > high)
        return low; // nothing to arrange: i + 1 with i = low - 1
    int pivot = v[static_cast<size_t>(high)];
    int i = low - 1;
    for (int j = low; j < high; j++) {
        if (v[static_cast<size_t>(j)] <= pivot) {
            i++;
            if (i != j)
                exchange(i, j);
        }
    }
    if (i + 1 != high)
        exchange(i + 1, high);
    return i + 1;
}

std::string range_words(const std::vector<int> &arr, int low, int high) {
    return "partition of " + grade::bracketed(arr) + " from low " + std::to_string(low) +
           " to high " + std::to_string(high);
}

// The hint for a returned index one away from the expected one.
std::string index_hint(int expected, int got) {
    if (got == expected + 1)
        return "i starts at low - 1, so that the first element found <= the pivot goes to "
               "index low; the pivot's place is then i + 1";
    if (got == expected - 1)
        return "the pivot's final index is i + 1, not i";
    return "";
}

// One call of partition on an exactly-sized heap copy of arr, checked
// against the contract: the array after the call, the index returned and
// the exchanges made through swap.
void check_partition(grade::Report &r, const std::vector<int> &arr, int low, int high) {
    std::vector<int> want = arr;
    std::vector<std::string> want_swaps;
    int want_index = lomuto(want, low, high, want_swaps);

    int *a = grade::heap_array(arr);
    case_array = a;
    case_size = static_cast<long>(arr.size());
    case_low = low;
    case_high = high;
    swaps.clear();
    swap_fault.clear();
    int got_index = partition(a, low, high);
    std::vector<int> got(a, a + arr.size());
    std::free(a);

    if (!swap_fault.empty())
        r.fail(swap_fault, "the range is arr[low] .. arr[high]: i + 1 is high at most");

    r.array("arr", want, got,
            got == arr && want != arr ? "nothing moved: each element <= the pivot is "
                                        "exchanged forward with swap(&arr[i], &arr[j])"
                                      : "");
    r.value("the index returned", want_index, got_index, index_hint(want_index, got_index));
    r.events("the exchanges made through swap", want_swaps, swaps,
             "exchange through swap, and only when the two indexes differ (i != j, then "
             "i + 1 != high)");
    swaps.clear();
    swaps.shrink_to_fit();
    swap_fault.clear();
    swap_fault.shrink_to_fit();
}

} // namespace

// The library's own swap, called after the exchange is recorded: the
// learner's partition and the library's quicksort both call this one.
// A cell outside the heap block is not exchanged: the library's swap is
// not built with the sanitizers, which would not see the write.
extern "C" void swap(int *a, int *b) {
    swaps.push_back("swap(" + cell(a) + ", " + cell(b) + ")");
    bool inside = true;
    for (const int *p : {a, b}) {
        long index = p - case_array;
        if (index >= case_low && index <= case_high)
            continue;
        if (swap_fault.empty())
            swap_fault = swaps.back() + " reaches " + cell(p) + ", outside the range arr[" +
                         std::to_string(case_low) + "] .. arr[" + std::to_string(case_high) + "]";
        if (index < 0 || index >= case_size)
            inside = false;
    }
    if (inside)
        library_swap(a, b);
}

void grade::exercise_cases(grade::Cases &cases, unsigned seed) {
    library_swap = reinterpret_cast<swap_fn>(dlsym(RTLD_NEXT, "swap"));
    for (const sortsearch_cases::PartitionCase &c : sortsearch_cases::partition_cases) {
        cases.add(range_words(c.arr, c.low, c.high),
                  [c](grade::Report &r) { check_partition(r, c.arr, c.low, c.high); });
    }

    // The library's quicksort calls partition by its exported name: here it
    // calls the learner's.
    const std::vector<int> unsorted = {4, 8, 1, 9, 2, 7, 3};
    cases.add("quicksort of " + grade::bracketed(unsorted) +
                  " (the library's quicksort calling your partition)",
              [unsorted](grade::Report &r) {
                  std::vector<int> want = unsorted;
                  std::sort(want.begin(), want.end());
                  int *a = grade::heap_array(unsorted);
                  case_array = a;
                  case_size = static_cast<long>(unsorted.size());
                  case_low = 0;
                  case_high = static_cast<int>(unsorted.size()) - 1;
                  quicksort(a, 0, static_cast<int>(unsorted.size()) - 1);
                  std::vector<int> got(a, a + unsorted.size());
                  std::free(a);
                  r.array("arr", want, got,
                          "quicksort sorts low .. p - 1 and p + 1 .. high around the index "
                          "your partition returns");
                  swaps.clear();
                  swaps.shrink_to_fit();
              });

    std::mt19937 rng(seed);
    for (int k = 1; k <= 12; k++) {
        int n = 2 + static_cast<int>(rng() % 11);
        std::vector<int> arr(static_cast<size_t>(n));
        for (int &x : arr)
            x = static_cast<int>(rng() % 19) - 9;
        int low = static_cast<int>(rng() % static_cast<unsigned>(n - 1));
        int high = low + 1 + static_cast<int>(rng() % static_cast<unsigned>(n - 1 - low));
        // Every other case reaches the last element, where a write past
        // high leaves the heap block.
        if (k % 2 == 0)
            high = n - 1;
        cases.add_random(
            "random " + range_words(arr, low, high),
            [arr, low, high](grade::Report &r) { check_partition(r, arr, low, high); });
    }
}
