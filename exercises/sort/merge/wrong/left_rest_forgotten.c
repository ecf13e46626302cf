/* sort/merge, a wrong answer: when the right run runs out first, the rest of
 * the left run is never copied back (only the right run's rest is).
 *
 * Fails: merge of [5 6 1 2] with low 0, mid 1, high 3: the right run goes first
 * Fails: merge of [3 8 9 1] with low 0, mid 2, high 3: the left run outlasts the right one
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

    int i = 0, j = 0, k = low;
    while (i < left_count && j < right_count) {
        if (left[i] <= right[j])
            arr[k++] = left[i++];
        else
            arr[k++] = right[j++];
    }
    while (j < right_count)
        arr[k++] = right[j++];

    free(left);
    free(right);
}
