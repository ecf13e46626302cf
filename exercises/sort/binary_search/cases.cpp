// sort/binary_search: the rows of the two tables search_test.cpp runs, and
// random sorted arrays with repeated values, each checked against the
// contract's own steps (halve below).
#include <sortsearch.h>

#include "cases/search_cases.h"
#include "grade/case.h"

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

// The contract's steps: look at (low + high) / 2, then only at the half the
// key can be in. Also records the midpoints, for the hint.
int halve(const std::vector<int> &v, int low, int high, int key, std::vector<int> &mids) {
    // Each round drops mid itself from the range, so the range shrinks until the key is found or
    // low passes high. A range that starts out empty gives -1 without reading an element.
    while (low <= high) {
        // The sum is formed in long long, so two large int bounds cannot overflow before the
        // halving.
        int mid = static_cast<int>((static_cast<long long>(low) + high) / 2);
        mids.push_back(mid);
        if (v[static_cast<size_t>(mid)] == key)
            return mid;
        if (v[static_cast<size_t>(mid)] < key)
            low = mid + 1;
        else
            high = mid - 1;
    }
    return -1;
}

std::string search_words(const std::vector<int> &arr, bool null_array, int low, int high, int key) {
    return "search of " + std::to_string(key) + " in " +
           (null_array ? std::string("a null array") : grade::bracketed(arr)) + " from low " +
           std::to_string(low) + " to high " + std::to_string(high);
}

// Picks advice from how the wanted and returned indexes differ; the order matters, as the last
// return takes whatever the earlier tests leave.
std::string hint_for(const std::vector<int> &arr, int low, int high, int key, int want, int got) {
    if (want == -1 && got >= 0)
        return "the key is not in arr[low] .. arr[high]: the search ends with an empty range "
               "(low > high) and -1";
    // In [2 2 2] with key 2 the first midpoint is 1, so a search that returns 0 has found the key
    // but not the expected index.
    if (want >= 0 && got >= 0 && arr[static_cast<size_t>(got)] == key)
        return "among equal elements the answer is the one a midpoint meets first: look at "
               "(low + high) / 2 and return it when it holds the key";
    // Searching [4 6 8] for 8 looks at index 1 and then at the range 2 .. 2. A loop that runs only
    // while low < high stops there and returns -1.
    if (want >= 0 && got == -1 && low <= high)
        return "a range of one element (low == high) still has an element to look at";
    return "after looking at mid, search mid + 1 .. high or low .. mid - 1";
}

void check_search(grade::Report &r, const std::vector<int> &arr, bool null_array, int low, int high,
                  int key) {
    std::vector<int> mids;
    // The model is skipped for a null array, because arr is then empty and halve would index into
    // it whenever low <= high.
    int want = null_array ? -1 : halve(arr, low, high, key, mids);
    int *a = null_array ? nullptr : grade::heap_array(arr);
    int got = 0;
    std::string out = grade::call_with_io("", [&] { got = binary_search(a, low, high, key); });
    // Only got and out are needed from here on, so the array can go before the checks. For a null
    // array, free does nothing.
    std::free(a);
    r.value("the index returned", want, got, hint_for(arr, low, high, key, want, got));
    r.output("standard output", "", out, "binary_search prints nothing");
}

} // namespace

void grade::exercise_cases(grade::Cases &cases, unsigned seed) {
    for (const search_case &c : search_cases) {
        std::vector<int> arr(c.arr, c.arr + c.count);
        cases.add(
            search_words(arr, false, 0, c.count - 1, c.key) + ": " + c.title,
            [arr, c](grade::Report &r) { check_search(r, arr, false, 0, c.count - 1, c.key); });
    }
    for (const search_range_case &c : search_range_cases) {
        std::vector<int> arr(c.arr, c.arr + c.count);
        // In this table a count of 0 asks for a null pointer to be passed, while low and high
        // still come from the row.
        bool null_array = c.count == 0;
        cases.add(search_words(arr, null_array, c.low, c.high, c.key) + ": " + c.title,
                  [arr, c, null_array](grade::Report &r) {
                      check_search(r, arr, null_array, c.low, c.high, c.key);
                  });
    }

    std::mt19937 rng(seed);
    for (int k = 1; k <= 14; k++) {
        int n = 1 + static_cast<int>(rng() % 12);
        std::vector<int> arr(static_cast<size_t>(n));
        // The values are the even numbers from -8 to 8. The keys drawn for even k are odd, from
        // -11 to 9, so they can never be in the array.
        for (int &x : arr)
            x = static_cast<int>(rng() % 9) * 2 - 8; // even values, often repeated
        // Halving relies on ascending order, so the sort has to come before the expected index is
        // worked out.
        std::sort(arr.begin(), arr.end());
        // Half the keys are in the array, half fall between, below or above.
        int key =
            k % 2 ? arr[rng() % static_cast<unsigned>(n)] : static_cast<int>(rng() % 11) * 2 - 11;
        // Every third case may start past index 0, so a key taken from the array can lie left of
        // the range. In [-4 0 6] from low 1, key -4 leads to mid 1, then to high 0, and the answer
        // is -1.
        int low = k % 3 == 0 ? static_cast<int>(rng() % static_cast<unsigned>(n)) : 0;
        int high = n - 1;
        // The lambda holds copies of the array and bounds, so it does not depend on locals that
        // end with this round of the loop.
        cases.add_random("random " + search_words(arr, false, low, high, key),
                         [arr, low, high, key](grade::Report &r) {
                             check_search(r, arr, false, low, high, key);
                         });
    }
}
