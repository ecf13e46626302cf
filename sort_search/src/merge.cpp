#include <sortsearch.h>

#include <cstdlib>
#include <cstring>

namespace {

// Left runs up to this length (every merge of a range of up to twice as many
// elements, most merges of any sort) are copied to the merge's own small
// automatic buffer; longer ones to the heap. Stack use stays bounded.
constexpr int short_run = 256;

// Merges the sorted runs [low, mid] and [mid + 1, high] of arr, both non-empty.
// Ties take the left element, so the merge is stable.
//
// With scratch (room for the left run): the left run is copied out and the
// output is written from low upward. Invariant: k = low + i + (j - mid - 1)
// is always below j, so the output never overtakes the unread right run,
// and once the left run is used up the rest of the right run is in place.
//
// Without scratch: the same comparisons in the same order, done in place by
// shifting the left run up one place whenever a right element goes first.
// Quadratic moves; used only when no scratch storage could be had.
void merge_runs(int *arr, int low, int mid, int high, int *scratch) {
    int j = mid + 1;
    if (!scratch) {
        // [i, j) is what remains of the left run; [j, high] of the right one.
        for (int i = low; i < j && j <= high; ++i) {
            if (arr[i] <= arr[j])
                continue;
            int right = arr[j];
            std::memmove(arr + i + 1, arr + i, sizeof *arr * static_cast<unsigned>(j - i));
            arr[i] = right;
            ++j;
        }
        return;
    }
    int left_count = mid - low + 1;
    std::memcpy(scratch, arr + low, sizeof *arr * static_cast<unsigned>(left_count));
    int i = 0, k = low;
    while (i < left_count && j <= high) {
        int l = scratch[i], r = arr[j];
        bool take_left = l <= r;
        arr[k++] = take_left ? l : r;
        i += take_left;
        j += !take_left;
    }
    while (i < left_count)
        arr[k++] = scratch[i++];
}

} // namespace

// O(high - low + 1) time; scratch for the left run (heap beyond 256 values).
void merge(int *arr, int low, int mid, int high) {
    if (mid < low || mid >= high)
        return; // one of the runs is empty: nothing to merge
    // Scratch for a long left run comes from the heap, not the stack; without
    // it the merge still completes, in place.
    size_t left_count = static_cast<size_t>(mid - low) + 1;
    int local[short_run];
    int *scratch = local;
    if (left_count > short_run)
        scratch = static_cast<int *>(std::malloc(left_count * sizeof *scratch));
    merge_runs(arr, low, mid, high, scratch);
    if (scratch != local)
        std::free(scratch);
}
