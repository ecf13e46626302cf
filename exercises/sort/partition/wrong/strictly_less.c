/* A wrong partition: elements equal to the pivot stay on its right (< in
 * place of <=), so a range of equal elements puts the pivot first.
 *
 * Fails: partition of [4 4 4 4] from low 0 to high 3
 */
#include <sort_search/sortsearch.h>

int partition(int *arr, int low, int high)
{
    if (low > high)
        return low;
    int pivot = arr[high];
    int i = low - 1;
    for (int j = low; j < high; j++) {
        if (arr[j] < pivot) {
            i++;
            if (i != j)
                swap(&arr[i], &arr[j]);
        }
    }
    if (i + 1 != high)
        swap(&arr[i + 1], &arr[high]);
    return i + 1;
}
