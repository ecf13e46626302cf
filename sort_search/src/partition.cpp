#include <sortsearch.h>

// O(high - low + 1): one pass over the range.
int partition(int *arr, int low, int high) {
    if (low >= high)
        return low; // zero or one element: already in place
    int pivot = arr[high];
    // Invariant: [low, store) <= pivot and [store, j) > pivot.
    int store = low;
    for (int j = low; j < high; ++j) {
        if (arr[j] <= pivot) {
            if (store != j)
                swap(&arr[store], &arr[j]);
            ++store;
        }
    }
    if (store != high)
        swap(&arr[store], &arr[high]);
    return store;
}
