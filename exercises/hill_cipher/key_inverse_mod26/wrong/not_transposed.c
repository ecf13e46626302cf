/* hill_cipher/key_inverse_mod26, a wrong answer: the cofactor of (i, j) goes
 * to (i, j), so the result is the cofactor matrix, not its transpose (the
 * adjugate), times the determinant's inverse.
 *
 * Fails: inverse of the key 6 24 1 / 13 16 10 / 20 17 15: the textbook key: det 441 = 25 mod 26, which the real-valued inverse gets wrong
 */
#include "key_inverse_mod26.h"

static int mod26(long long x) {
    int r = (int)(x % 26);
    return r < 0 ? r + 26 : r;
}

int key_inverse_mod26(const int key[3][3], int inverse[3][3]) {
    int k[3][3];
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            k[i][j] = mod26(key[i][j]);
    int det = mod26(k[0][0] * (k[1][1] * k[2][2] - k[2][1] * k[1][2]) +
                    k[0][1] * (k[2][0] * k[1][2] - k[1][0] * k[2][2]) +
                    k[0][2] * (k[1][0] * k[2][1] - k[2][0] * k[1][1]));
    int d_inverse = 0;
    for (int y = 1; y < 26; y++)
        if (det * y % 26 == 1)
            d_inverse = y;
    if (d_inverse == 0)
        return 0;
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++) {
            int r1 = (i + 1) % 3, r2 = (i + 2) % 3, c1 = (j + 1) % 3, c2 = (j + 2) % 3;
            inverse[i][j] = mod26(d_inverse * (k[r1][c1] * k[r2][c2] - k[r1][c2] * k[r2][c1]));
        }
    return 1;
}
