/* A wrong partition: the first element taken as the pivot (another
 * textbook's choice), which is not this contract's.
 *
 * Fails: partition of [5 2 8 1 9 3] from low 0 to high 5
 */
#include <sort_search/sortsearch.h>

int partition(int *arr, int low, int high)
{
    if (low > high)
        return low;
    int pivot = arr[low];
    int i = low;
    for (int j = low + 1; j <= high; j++) {
        if (arr[j] < pivot) {
            i++;
            if (i != j)
                swap(&arr[i], &arr[j]);
        }
    }
    if (i != low)
        swap(&arr[low], &arr[i]);
    return i;
}
