/*
 * Prints label and elements on one line with no closing newline.
 */
#include <sortsearch.h>

#include <cstdio>

void display_array(const int *arr, int count) {
    std::printf("Sorted Array : ");
    for (int i = 0; i < count; ++i)
        std::printf("%d ", arr[i]);
}
