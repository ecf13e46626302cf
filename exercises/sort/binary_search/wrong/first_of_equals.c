/* sort/binary_search, a wrong answer: it searches on for the first of equal
 * elements, where the contract returns the one a midpoint meets first.
 *
 * Fails: search of 2 in [1 2 2 2 3] from low 0 to high 4: the midpoint meets the second 2 first
 */
#include <sort_search/sortsearch.h>

int binary_search(const int *arr, int low, int high, int key) {
    int found = -1;
    while (low <= high) {
        int mid = (low + high) / 2;
        if (arr[mid] == key) {
            found = mid;
            high = mid - 1;
        } else if (arr[mid] < key) {
            low = mid + 1;
        } else {
            high = mid - 1;
        }
    }
    return found;
}
