/* A wrong partition: the exchanges are made even when i equals j (and when
 * the pivot is already in place). The array comes out right, but every
 * such call of swap is work for nothing, and the contract leaves it out.
 *
 * Fails: partition of [1 2 3 4] from low 0 to high 3
 */
#include <sort_search/sortsearch.h>

int partition(int *arr, int low, int high)
{
    if (low > high)
        return low;
    int pivot = arr[high];
    int i = low - 1;
    for (int j = low; j < high; j++) {
        if (arr[j] <= pivot) {
            i++;
            swap(&arr[i], &arr[j]);
        }
    }
    swap(&arr[i + 1], &arr[high]);
    return i + 1;
}
