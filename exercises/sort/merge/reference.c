/* sort/merge, a correct answer: copy both runs out, then take the smaller
 * front element of the two back into arr, the left one on a tie. */
#include <stdlib.h>
#include <sort_search/sortsearch.h>

void merge(int *arr, int low, int mid, int high) {
    if (mid < low || mid >= high)
        return; /* one run is empty: nothing to merge */

    int left_count = mid - low + 1;
    int right_count = high - mid;
    int *left = malloc(sizeof *left * (size_t)left_count);
    int *right = malloc(sizeof *right * (size_t)right_count);
    if (left == NULL || right == NULL) {
        free(left);
        free(right);
        return;
    }
    for (int i = 0; i < left_count; i++)
        left[i] = arr[low + i];
    for (int j = 0; j < right_count; j++)
        right[j] = arr[mid + 1 + j];

    int i = 0, j = 0, k = low;
    while (i < left_count && j < right_count) {
        if (left[i] <= right[j]) /* a tie takes the left element: stable */
            arr[k++] = left[i++];
        else
            arr[k++] = right[j++];
    }
    while (i < left_count) /* whatever is left of either run */
        arr[k++] = left[i++];
    while (j < right_count)
        arr[k++] = right[j++];

    free(left);
    free(right);
}
