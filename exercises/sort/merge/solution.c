/* sort/merge: merge the sorted runs arr[low..mid] and arr[mid+1..high] into
 * one sorted run in their place. The task is in README.md. */
#include <sort_search/sortsearch.h>

void merge(int *arr, int low, int mid, int high) {
    /* Write the merge here. */
    (void)arr;
    (void)low;
    (void)mid;
    (void)high;
}
