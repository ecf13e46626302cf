/* sort/partition, the reference: Lomuto's partition around the last
 * element, exchanging through the library's swap. */
#include <sort_search/sortsearch.h>

int partition(int *arr, int low, int high)
{
    if (low > high)
        return low; /* an empty range: nothing moves */

    int pivot = arr[high];
    int i = low - 1; /* arr[low..i] holds the elements <= pivot seen so far */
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
