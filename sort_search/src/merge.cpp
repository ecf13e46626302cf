#include <sortsearch.h>

#include "merge_runs.h"

#include <cstdlib>

void merge(int *arr, int low, int mid, int high) {
    if (mid < low || mid >= high)
        return; // one of the runs is empty: nothing to merge
    // Scratch for the left run comes from the heap, not the stack; without it
    // the merge still completes, in place.
    size_t left_count = static_cast<size_t>(mid - low) + 1;
    int *scratch = static_cast<int *>(std::malloc(left_count * sizeof *scratch));
    sortsearch::merge_runs(arr, low, mid, high, scratch);
    std::free(scratch);
}
