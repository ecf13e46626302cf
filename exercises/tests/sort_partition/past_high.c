/* partition that moves the pivot by hand and writes one element past
 * high. */
#include <sort_search/sortsearch.h>

int partition(int *arr, int low, int high)
{
    int pivot = arr[high];
    int i = low - 1;
    for (int j = low; j < high; j++) {
        if (arr[j] <= pivot) {
            i++;
            if (i != j)
                swap(&arr[i], &arr[j]);
        }
    }
    for (int k = high; k > i; k--)
        arr[k + 1] = arr[k];
    arr[i + 1] = pivot;
    return i + 1;
}
