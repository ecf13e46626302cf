/* partition written from its contract: the last element is the pivot,
 * and two elements change places through swap only when their indexes
 * differ. */
#include <sort_search/sortsearch.h>

int partition(int *arr, int low, int high)
{
    int last_small = low - 1; /* the last index of the part <= pivot */

    if (high < low)
        return low;
    for (int j = low; j < high; j++) {
        if (arr[j] > arr[high])
            continue;
        last_small++;
        if (last_small != j)
            swap(arr + last_small, arr + j);
    }
    if (last_small + 1 != high)
        swap(arr + last_small + 1, arr + high);
    return last_small + 1;
}
