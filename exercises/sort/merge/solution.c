/* sort/merge: write merge here, then grade it:
 *
 *     dist/bin/grade sort/merge solution.c
 *
 * README.md beside this file says what merge must do. */
#include <sort_search/sortsearch.h>

void merge(int *arr, int low, int mid, int high) {
    /* Write the merge here. */
    (void)arr;
    (void)low;
    (void)mid;
    (void)high;
}
