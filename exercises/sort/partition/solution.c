/* sort/partition: write partition here, then grade it:
 *
 *     dist/bin/grade sort/partition solution.c
 *
 * README.md beside this file says what partition must do. */
#include <sort_search/sortsearch.h>

int partition(int *arr, int low, int high)
{
    /* Your code here: arrange arr[low..high] around arr[high] and return
     * the pivot's final index. */
    (void)arr;
    (void)low;
    (void)high;
    return 0;
}
