/*
 * Exchanges two ints through a temporary, so both pointers may be equal.
 */
#include <sortsearch.h>

void swap(int *a, int *b) {
    int t = *a;
    *a = *b;
    *b = t;
}
