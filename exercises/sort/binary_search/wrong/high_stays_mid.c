/* sort/binary_search, a wrong answer: the left half is taken as low .. mid
 * instead of low .. mid - 1, so a key below the range never ends the loop.
 *
 * Fails: search of 0 in [1 2 2 2 3] from low 0 to high 4: below every element
 */
#include <sort_search/sortsearch.h>

int binary_search(const int *arr, int low, int high, int key) {
    while (low <= high) {
        int mid = (low + high) / 2;
        if (arr[mid] == key)
            return mid;
        if (arr[mid] < key)
            low = mid + 1;
        else
            high = mid;
    }
    return -1;
}
