/*
 * XOR with alternating-bit masks flips every second bit, keeping the rest.
 */
#include <bitops.h>

unsigned even_bit_toggle(unsigned x) {
    return x ^ 0x55555555u;
}
unsigned odd_bit_toggle(unsigned x) {
    return x ^ 0xAAAAAAAAu;
}
