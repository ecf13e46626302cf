// libbits: operations on one 32-bit word.
//
// Words are 32-bit unsigned; bit positions count from 0 (least significant)
// to 31. A field is given by its length n and the position p of its highest
// bit: the bits p, p-1, ..., p-n+1. A field lies in the word when
// 0 <= n <= 32 and n-1 <= p <= 31 (n = 0 is the empty field, n = 32 with
// p = 31 the whole word).
//
// Every operation is defined for every argument: an operation given a field
// or a bit position outside the word returns its word unchanged (prints it
// unchanged, for bit_swap_two_nums); rotation counts are taken modulo 32, so
// a negative count rotates the other way.
#ifndef BITOPS_H
#define BITOPS_H

#include <collection_api.h>

COLLECTION_BEGIN_DECLS

// b with its n-bit field at pb replaced by a's n-bit field at pa. Returns b
// unchanged when either field lies outside the word.
COLLECTION_API unsigned bit_copy(unsigned a, unsigned b, int n, int pa, int pb);

// x with bits i and j exchanged; x unchanged when either lies outside 0..31.
COLLECTION_API unsigned bit_swap(unsigned x, int i, int j);

// Exchanges bit i of a with bit j of b and prints
// "Number %x after swapping = %x\n" for a and then for b. Positions outside
// 0..31 exchange nothing.
COLLECTION_API void bit_swap_two_nums(unsigned a, unsigned b, int i, int j);

// Runs of equal bits from one end of the word: 1 bits or 0 bits, from bit 31
// downward (leading) or from bit 0 upward (trailing). 0 to 32; the cleared
// counters give 32 for 0, as the set counters do for all-ones.
COLLECTION_API int cnt_leading_set_bits(unsigned x);
COLLECTION_API int cnt_leading_cleared_bits(unsigned x);
COLLECTION_API int cnt_trailing_set_bits(unsigned x);
COLLECTION_API int cnt_trailing_cleared_bits(unsigned x);

// x with its n-bit field at p inverted; x unchanged when the field lies
// outside the word.
COLLECTION_API unsigned invert(unsigned x, int p, int n);

// x rotated by one bit, left or right.
COLLECTION_API unsigned left_rotate_bits(unsigned x);
COLLECTION_API unsigned right_rotate_bits(unsigned x);

// x rotated left or right by k modulo 32 (any k).
COLLECTION_API unsigned left_rotate_n_bits(unsigned x, int k);
COLLECTION_API unsigned right_rotate_n_bits(unsigned x, int k);

// x with its n-bit field at p replaced by the low n bits of y; x unchanged
// when the field lies outside the word.
COLLECTION_API unsigned setbits(unsigned x, int p, int n, unsigned y);

// The number of 1 bits, and of 0 bits, among the 32.
COLLECTION_API int count_bit_set(unsigned x);
COLLECTION_API int count_bit_clear(unsigned x);

// x with its even bits (0, 2, ..., 30) or its odd bits (1, 3, ..., 31)
// inverted.
COLLECTION_API unsigned even_bit_toggle(unsigned x);
COLLECTION_API unsigned odd_bit_toggle(unsigned x);

COLLECTION_END_DECLS

#endif // BITOPS_H
