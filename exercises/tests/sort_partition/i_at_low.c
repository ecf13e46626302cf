/* partition with i starting at low instead of low - 1. */
#include <sort_search/sortsearch.h>

int partition(int *arr, int low, int high)
{
    int pivot = arr[high];
    int i = low;
    for (int j = low; j < high; j++) {
        if (arr[j] <= pivot) {
            i++;
            if (i != j)
                swap(&arr[i], &arr[j]);
        }
    }
    if (i + 1 != high)
        swap(&arr[i + 1], &arr[high]);
    return i + 1;
}
