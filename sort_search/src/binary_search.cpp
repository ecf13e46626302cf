#include <sortsearch.h>

#include "midpoint.h"

// O(log n) on a sorted range.
int binary_search(const int *arr, int low, int high, int key) {
    if (low > high)
        return -1;
    int mid = sortsearch::midpoint(low, high);
    if (arr[mid] == key)
        return mid;
    // The key can only lie in the half on its side of arr[mid]; depth is at
    // most 32 halvings.
    if (arr[mid] < key)
        return binary_search(arr, mid + 1, high, key);
    return binary_search(arr, low, mid - 1, key);
}
