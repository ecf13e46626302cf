#include <bitops.h>

// O(number of 1 bits): each round clears the lowest one.
int count_bit_set(unsigned x) {
    int n = 0;
    for (; x; x &= x - 1)
        ++n; // each step clears the lowest 1 bit
    return n;
}

// O(position of the highest 1 bit): one round per bit up to it.
int count_bit_clear(unsigned x) {
    int examined = 0, zeros = 0;
    for (; x; x >>= 1, ++examined)
        zeros += !(x & 1u);
    // The bits above the highest 1 bit were never examined: all zeros.
    return zeros + 32 - examined;
}
