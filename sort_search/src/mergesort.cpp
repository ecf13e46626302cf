#include <sortsearch.h>

#include "midpoint.h"

#include <cstdio>

// O(n log n) on every input; recursion depth about log2 n; each merge copies its left run.
void mergesort(int *arr, int low, int high) {
    if (low >= high)
        return;
    // Depth is about log2(high - low + 1), at most 32 frames; each merge
    // finds its own scratch storage.
    int mid = sortsearch::midpoint(low, high);
    mergesort(arr, low, mid);
    mergesort(arr, mid + 1, high);
    merge(arr, low, mid, high);
    std::putchar('\n');
}
