/* A wrong partition: i starts at low instead of low - 1, so the first
 * element <= the pivot lands one place too far and the returned index is
 * one too big.
 *
 * Fails: partition of [3 1 2] from low 0 to high 2
 * Fails: partition of [5 2 8 1 9 3] from low 0 to high 5
 */
#include <sort_search/sortsearch.h>

int partition(int *arr, int low, int high)
{
    if (low > high)
        return low;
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
