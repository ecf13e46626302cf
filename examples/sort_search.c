/* libsortsearch: read an array through the bounded dialogue, sort it, print
 * it and search it. What to notice: the library leaves my_atoi to the program;
 * this one does not define it, so the shipped my_atoi (from
 * libstrings_companions.a, which the pkg-config file names after the
 * library) is linked in and the library finds it when it is loaded. The
 * typed "oops" is not a number: my_atoi answers -1 for it, and the array
 * takes that -1 like any other value. */
#include <sort_search/sortsearch.h>
#include <stdio.h>

int main(void) {
    int arr[16], n = 0;
    input(arr, &n, 16);
    quicksort(arr, 0, n - 1);
    display_array(arr, n);
    printf("\nbinary_search(42) = %d, linear_search(7) = %d\n", binary_search(arr, 0, n - 1, 42),
           linear_search(arr, n, 7));
    return 0;
}
