/*
 * Prints the sum and difference of 7 and 5, "12 2".
 */
#include <linking_demos/mathops.h>
#include <stdio.h>
int main(void) {
    printf("%d %d\n", sum(7, 5), diff(7, 5));
    return 0;
}
