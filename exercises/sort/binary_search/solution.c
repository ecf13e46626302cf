/* sort/binary_search: find key in the sorted range arr[low..high] by
 * halving it. The task is in README.md. */
#include <sort_search/sortsearch.h>

int binary_search(const int *arr, int low, int high, int key) {
    /* Write the search here; -2 is no answer at all. */
    (void)arr;
    (void)low;
    (void)high;
    (void)key;
    return -2;
}
