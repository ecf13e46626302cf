#include <sortsearch.h>

// O(n^2) comparisons on every input.
void bubble_sort(int *arr, int count) {
    if (count < 2)
        return;
    // Pass i carries the largest of [0, count - 1 - i] to its end; every pass
    // runs, and equal neighbours stay in order.
    for (int i = 0; i < count - 1; ++i) {
        for (int j = 0; j < count - 1 - i; ++j) {
            if (arr[j] > arr[j + 1]) {
                int t = arr[j];
                arr[j] = arr[j + 1];
                arr[j + 1] = t;
            }
        }
    }
}
