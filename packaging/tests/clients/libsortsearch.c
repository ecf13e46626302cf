/*
 * Sorts what was read before searching for 3, since binary search needs order.
 */
#include <sort_search/sortsearch.h>
#include <stdio.h>
int main(void) {
    int arr[8], n = 0;
    input(arr, &n, 8);
    mergesort(arr, 0, n - 1);
    display_array(arr, n);
    printf("\n%d\n", binary_search(arr, 0, n - 1, 3));
    return 0;
}
