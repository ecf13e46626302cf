/* The inverse of a 3 x 3 Hill cipher key modulo 26. */
#ifndef KEY_INVERSE_MOD26_H
#define KEY_INVERSE_MOD26_H

#ifdef __cplusplus
extern "C" {
#endif

/* key_inverse_mod26 - the key that undoes key, modulo 26.
 *
 * key[i][j] is the entry of row i and column j; any int, taken modulo 26
 * (so -1 counts as 25 and 27 as 1). When the key's determinant has an
 * inverse modulo 26 (it is odd and not a multiple of 13), writes into
 * inverse the matrix whose product with key is the identity modulo 26,
 * every entry in 0 .. 25, and returns 1. Otherwise returns 0 and leaves
 * inverse untouched. key is not changed; nothing is printed. */
int key_inverse_mod26(const int key[3][3], int inverse[3][3]);

#ifdef __cplusplus
}
#endif

#endif /* KEY_INVERSE_MOD26_H */
