#include <sortsearch.h>

// O(n^2) comparisons on every input, n - 1 exchanges.
void selection_sort(int *arr, int count) {
    if (count < 2)
        return;
    // Invariant: [0, i) holds the i smallest elements in order.
    for (int i = 0; i < count - 1; ++i) {
        int smallest = i;
        for (int j = i + 1; j < count; ++j)
            if (arr[j] < arr[smallest])
                smallest = j;
        int t = arr[i];
        arr[i] = arr[smallest];
        arr[smallest] = t;
    }
}
