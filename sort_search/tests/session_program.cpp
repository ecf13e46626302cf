// A learner's driver for libsortsearch: read an array, sort it, print it,
// then look up one value both ways. my_atoi is linked into this program and
// the library finds it here when it is loaded.
#include <my_atoi.h>
#include <sortsearch.h>

#include <cstdio>

int main() {
    int arr[100];
    int n = 0;
    input(arr, &n, 100);
    quicksort(arr, 0, n - 1);
    display_array(arr, n);
    std::printf("\nSearch for : ");
    char line[100];
    int key = my_atoi(std::fgets(line, sizeof line, stdin));
    std::printf("\nlinear_search: %d\nbinary_search: %d\n", linear_search(arr, n, key),
                binary_search(arr, 0, n - 1, key));
    return 0;
}
