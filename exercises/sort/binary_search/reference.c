/* sort/binary_search, a correct answer, recursive as the contract reads:
 * look at the middle element, then search only the half the key can be in. */
#include <sort_search/sortsearch.h>

int binary_search(const int *arr, int low, int high, int key) {
    if (low > high)
        return -1; /* an empty range: nothing is read */
    /* (low + high) / 2 in 64 bits, so large indexes cannot overflow the sum */
    int mid = (int)(((long long)low + high) / 2);
    if (arr[mid] == key)
        return mid;
    if (arr[mid] < key)
        return binary_search(arr, mid + 1, high, key);
    return binary_search(arr, low, mid - 1, key);
}
