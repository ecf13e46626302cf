/*
 * Subtracts through unsigned arithmetic, so diff(INT_MIN, 1) gives INT_MAX.
 */
#include "mathops.h"
#include "wrapping.h"

int diff(int a, int b) {
    return wrapping_sub(a, b);
}
