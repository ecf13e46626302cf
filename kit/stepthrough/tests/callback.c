// Sorts an array with the C library's qsort, which calls back a comparison
// of this program's own.
#include <stdio.h>
#include <stdlib.h>

static int ascending(const void *a, const void *b) {
    int x = *(const int *)a; // step: compare
    int y = *(const int *)b;
    return (x > y) - (x < y);
}

int main(void) {
    int values[3] = {3, 1, 2};
    qsort(values, 3, sizeof values[0], ascending); // step: sort
    printf("%d %d %d\n", values[0], values[1], values[2]);
    return values[0];
}
