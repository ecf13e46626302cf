/* sort/binary_search, a wrong answer: the loop runs while low < high, so a
 * range of one element is never looked at.
 *
 * Fails: search of 5 in [5] from low 0 to high 0: one element, found
 */
#include <sort_search/sortsearch.h>

int binary_search(const int *arr, int low, int high, int key) {
    while (low < high) {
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
