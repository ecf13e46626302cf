#include <sortsearch.h>

#include "merge_runs.h"
#include "midpoint.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Depth is about log2(high - low + 1), at most 32 frames; the scratch
// buffer is shared by every merge of the range.
void sort_range(int *arr, int low, int high, int *scratch) {
    if (low >= high)
        return;
    int mid = sortsearch::midpoint(low, high);
    sort_range(arr, low, mid, scratch);
    sort_range(arr, mid + 1, high, scratch);
    sortsearch::merge_runs(arr, low, mid, high, scratch);
    std::putchar('\n');
}

} // namespace

void mergesort(int *arr, int low, int high) {
    if (low >= high)
        return;
    // The largest left run is the first half of the whole range.
    size_t left_room = (static_cast<size_t>(high - low) + 2) / 2;
    int *scratch = static_cast<int *>(std::malloc(left_room * sizeof *scratch));
    sort_range(arr, low, high, scratch);
    std::free(scratch);
}
