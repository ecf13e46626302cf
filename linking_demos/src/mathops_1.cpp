/*
 * Adds through unsigned arithmetic, so sum(INT_MAX, 1) gives INT_MIN.
 */
#include "mathops.h"
#include "wrapping.h"

int sum(int a, int b) {
    return wrapping_add(a, b);
}
