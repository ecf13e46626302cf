/* sort/binary_search: write binary_search here, then grade it:
 *
 *     dist/bin/grade sort/binary_search solution.c
 *
 * README.md beside this file says what binary_search must do. */
#include <sort_search/sortsearch.h>

int binary_search(const int *arr, int low, int high, int key) {
    /* Write the search here; -2 is no answer at all. */
    (void)arr;
    (void)low;
    (void)high;
    (void)key;
    return -2;
}
