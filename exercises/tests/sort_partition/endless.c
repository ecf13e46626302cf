/* partition whose loop forgets to move j past an element <= the pivot. */
#include <sort_search/sortsearch.h>

int partition(int *arr, int low, int high)
{
    int pivot = arr[high];
    int i = low - 1;
    int j = low;
    while (j < high) {
        if (arr[j] <= pivot) {
            i++;
            if (i != j)
                swap(&arr[i], &arr[j]);
        } else {
            j++;
        }
    }
    if (i + 1 != high)
        swap(&arr[i + 1], &arr[high]);
    return i + 1;
}
