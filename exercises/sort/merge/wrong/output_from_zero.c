/* sort/merge, a wrong answer: the output index starts at 0 instead of low,
 * so merging a range that does not start the array writes over the front.
 *
 * Fails: merge of [9 4 8 0 3] with low 1, mid 2, high 4: a range that does not start at 0
 */
#include <stdlib.h>
#include <sort_search/sortsearch.h>

void merge(int *arr, int low, int mid, int high) {
    if (mid < low || mid >= high)
        return;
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

    int i = 0, j = 0, k = 0;
    while (i < left_count && j < right_count) {
        if (left[i] <= right[j])
            arr[k++] = left[i++];
        else
            arr[k++] = right[j++];
    }
    while (i < left_count)
        arr[k++] = left[i++];
    while (j < right_count)
        arr[k++] = right[j++];

    free(left);
    free(right);
}
