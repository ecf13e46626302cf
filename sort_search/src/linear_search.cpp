/*
 * Scans upward, needing no order; a count of 0 or less returns -1.
 */
#include <sortsearch.h>

// O(n).
int linear_search(const int *arr, int count, int key) {
    for (int i = 0; i < count; ++i)
        if (arr[i] == key)
            return i;
    return -1;
}
