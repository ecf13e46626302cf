/* hill_cipher/key_inverse_mod26: write key_inverse_mod26 here, then grade it:
 *
 *     dist/bin/grade hill_cipher/key_inverse_mod26 solution.c
 *
 * README.md beside this file says what key_inverse_mod26 must do. */
#include "key_inverse_mod26.h"

int key_inverse_mod26(const int key[3][3], int inverse[3][3]) {
    /* Write the inverse here; -1 is no answer at all. */
    (void)key;
    (void)inverse;
    return -1;
}
