/* hill_cipher/key_inverse_mod26, a correct answer: reduce the entries to
 * 0 .. 25, find the determinant's inverse modulo 26, and multiply it by the
 * adjugate (the transposed cofactors), reducing every entry again. */
#include "key_inverse_mod26.h"

/* x modulo 26 in 0 .. 25: C's % keeps the sign of x, so add 26 to a
 * negative remainder. */
static int mod26(long long x) {
    int r = (int)(x % 26);
    return r < 0 ? r + 26 : r;
}

/* The y in 1 .. 25 with d * y = 1 modulo 26, or 0 when there is none
 * (d even or a multiple of 13). Trying every y is enough for 26. */
static int inverse_of(int d) {
    for (int y = 1; y < 26; y++)
        if (d * y % 26 == 1)
            return y;
    return 0;
}

int key_inverse_mod26(const int key[3][3], int inverse[3][3]) {
    /* Entries in 0 .. 25 keep every product below 2^31. */
    int k[3][3];
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            k[i][j] = mod26(key[i][j]);

    int det = mod26((long long)k[0][0] * (k[1][1] * k[2][2] - k[2][1] * k[1][2]) +
                    k[0][1] * (k[2][0] * k[1][2] - k[1][0] * k[2][2]) +
                    k[0][2] * (k[1][0] * k[2][1] - k[2][0] * k[1][1]));
    int d_inverse = inverse_of(det);
    if (d_inverse == 0)
        return 0; /* no inverse modulo 26: inverse is left as it was */

    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++) {
            /* The cofactor of entry (j, i): the cyclic order of the indexes
             * gives its sign, and taking (j, i) instead of (i, j) is the
             * transpose that turns cofactors into the adjugate. */
            int r1 = (j + 1) % 3, r2 = (j + 2) % 3, c1 = (i + 1) % 3, c2 = (i + 2) % 3;
            int cofactor = k[r1][c1] * k[r2][c2] - k[r1][c2] * k[r2][c1];
            inverse[i][j] = mod26((long long)d_inverse * cofactor);
        }
    return 1;
}
