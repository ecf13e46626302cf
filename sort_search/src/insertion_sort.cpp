#include <sortsearch.h>

// O(n^2); O(n) on sorted input, one comparison per element.
void insertion_sort(int *arr, int count) {
    // Invariant: [0, i) is sorted; element i moves down past every larger one.
    for (int i = 1; i < count; ++i) {
        int key = arr[i];
        int j = i - 1;
        while (j >= 0 && arr[j] > key) {
            arr[j + 1] = arr[j];
            --j;
        }
        arr[j + 1] = key;
    }
}
