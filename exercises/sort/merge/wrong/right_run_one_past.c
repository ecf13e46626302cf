/* sort/merge, a wrong answer: the right run is taken as mid+1 .. high+1, one
 * element too many, so the merge reads past the end of the range (and of an
 * array that ends there) and writes that element into it.
 *
 * Fails: merge of [1 4 7 2 3 9] with low 0, mid 2, high 5: interleaved runs
 */
#include <stdlib.h>
#include <sort_search/sortsearch.h>

void merge(int *arr, int low, int mid, int high) {
    if (mid < low || mid >= high)
        return;
    int left_count = mid - low + 1;
    int right_count = high - mid + 1;
    int left[64], right[64];
    for (int i = 0; i < left_count; i++)
        left[i] = arr[low + i];
    for (int j = 0; j < right_count; j++)
        right[j] = arr[mid + 1 + j];

    int i = 0, j = 0, k = low;
    while (i < left_count && j < right_count && k <= high) {
        if (left[i] <= right[j])
            arr[k++] = left[i++];
        else
            arr[k++] = right[j++];
    }
    while (i < left_count && k <= high)
        arr[k++] = left[i++];
    while (j < right_count && k <= high)
        arr[k++] = right[j++];
}
