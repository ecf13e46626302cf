// sort/merge: the rows of the table sort_test.cpp runs, a merge sort of the
// library built on the learner's merge, and random pairs of sorted runs
// checked against std::merge.
#include <sortsearch.h>

#include "cases/merge_cases.h"
#include "grade/case.h"

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

std::string merge_words(const std::vector<int> &arr, int low, int mid, int high) {
    return "merge of " + grade::bracketed(arr) + " with low " + std::to_string(low) + ", mid " +
           std::to_string(mid) + ", high " + std::to_string(high);
}

// The array after merging [low, mid] and [mid + 1, high]: ties take the
// left run (std::merge takes the first range's element on a tie).
std::vector<int> merged(const std::vector<int> &arr, int low, int mid, int high) {
    std::vector<int> want = arr;
    if (mid < low || mid >= high)
        return want;
    std::merge(arr.begin() + low, arr.begin() + mid + 1, arr.begin() + mid + 1,
               arr.begin() + high + 1, want.begin() + low);
    return want;
}

std::string hint_for(const std::vector<int> &arr, const std::vector<int> &want,
                     const std::vector<int> &got, int low) {
    if (got == arr && want != arr)
        return "nothing moved: write the smaller front element of the two runs to arr[k], "
               "k from low upward";
    if (low > 0 && !std::equal(arr.begin(), arr.begin() + low, got.begin()))
        return "an element before low changed: the output index starts at low, not 0";
    return "when one run is used up, copy the rest of the other one (the left run's rest "
           "too)";
}

// One call of merge on an exactly-sized heap copy of arr: the array after it
// and the standard output (merge prints nothing; mergesort prints).
void check_merge(grade::Report &r, const std::vector<int> &arr, int low, int mid, int high) {
    std::vector<int> want = merged(arr, low, mid, high);
    int *a = grade::heap_array(arr);
    std::string out = grade::call_with_io("", [&] { merge(a, low, mid, high); });
    std::vector<int> got(a, a + arr.size());
    std::free(a);
    r.array("arr", want, got, hint_for(arr, want, got, low));
    r.output("standard output", "", out, "merge prints nothing: mergesort writes the newline");
}

} // namespace

void grade::exercise_cases(grade::Cases &cases, unsigned seed) {
    for (const merge_case &c : merge_cases) {
        std::vector<int> arr(c.arr, c.arr + c.count);
        grade::Case &added =
            cases.add(merge_words(arr, c.low, c.mid, c.high) + ": " + c.title,
                      [arr, c](grade::Report &r) { check_merge(r, arr, c.low, c.mid, c.high); });
        // Runs already in order, and empty runs, stay as they are.
        added.stub_may_pass = merged(arr, c.low, c.mid, c.high) == arr;
    }

    // The library's mergesort calls merge by its exported name: here it calls
    // the learner's, and prints one newline after each merge.
    const std::vector<int> unsorted = {38, 27, 43, 3, 9, 82, 10};
    cases.add("mergesort of " + grade::bracketed(unsorted) +
                  " (the library's merge sort calling your merge)",
              [unsorted](grade::Report &r) {
                  std::vector<int> want = unsorted;
                  std::sort(want.begin(), want.end());
                  int *a = grade::heap_array(unsorted);
                  int n = static_cast<int>(unsorted.size());
                  std::string out = grade::call_with_io("", [&] { mergesort(a, 0, n - 1); });
                  std::vector<int> got(a, a + unsorted.size());
                  std::free(a);
                  r.array("arr", want, got,
                          "merge sort merges [low, mid] and [mid + 1, high] after sorting "
                          "each half: your merge does every merge");
                  r.output("standard output", std::string(unsorted.size() - 1, '\n'), out,
                           "merge itself prints nothing");
              });

    std::mt19937 rng(seed);
    for (int k = 1; k <= 12; k++) {
        int left = 1 + static_cast<int>(rng() % 6), right = 1 + static_cast<int>(rng() % 6);
        int before = static_cast<int>(rng() % 3);
        // Every other case ends at the last element, where reading or
        // writing past high leaves the heap block.
        int after = k % 2 == 0 ? 0 : static_cast<int>(rng() % 3);
        std::vector<int> a(left), b(right), arr;
        for (int &x : a)
            x = static_cast<int>(rng() % 15) - 7;
        for (int &x : b)
            x = static_cast<int>(rng() % 15) - 7;
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        for (int i = 0; i < before; i++)
            arr.push_back(99);
        arr.insert(arr.end(), a.begin(), a.end());
        arr.insert(arr.end(), b.begin(), b.end());
        for (int i = 0; i < after; i++)
            arr.push_back(-99);
        int low = before, mid = before + left - 1, high = mid + right;
        cases.add_random(
            "random " + merge_words(arr, low, mid, high),
            [arr, low, mid, high](grade::Report &r) { check_merge(r, arr, low, mid, high); });
    }
}
