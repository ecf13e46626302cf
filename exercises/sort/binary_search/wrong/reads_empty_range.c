/* sort/binary_search, a wrong answer: it reads arr[low] before checking that
 * the range holds anything, which faults on an empty range of a null array.
 *
 * Fails: search of 7 in a null array from low 0 to high -1: an empty range is never read
 */
#include <sort_search/sortsearch.h>

int binary_search(const int *arr, int low, int high, int key) {
    if (arr[low] == key)
        return low;
    while (low <= high) {
        int mid = (low + high) / 2;
        if (arr[mid] == key)
            return mid;
        if (arr[mid] < key)
            low = mid + 1;
        else
            high = mid - 1;
    }
    return -1;
}
