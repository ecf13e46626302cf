/* hill_cipher/key_inverse_mod26: the key that undoes a Hill cipher key,
 * modulo 26. The task is in README.md. */
#include "key_inverse_mod26.h"

int key_inverse_mod26(const int key[3][3], int inverse[3][3]) {
    /* Write the inverse here; -1 is no answer at all. */
    (void)key;
    (void)inverse;
    return -1;
}
