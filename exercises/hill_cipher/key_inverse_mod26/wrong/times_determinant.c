/* hill_cipher/key_inverse_mod26, a wrong answer: the adjugate is multiplied
 * by the reduced determinant itself instead of by its inverse modulo 26.
 * That is right only when the determinant is its own inverse (1 or 25).
 *
 * Fails: inverse of the key 3 0 0 / 0 1 0 / 0 0 1: det 3, whose inverse modulo 26 is 9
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
    if (det % 2 == 0 || det % 13 == 0)
        return 0;
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++) {
            int r1 = (j + 1) % 3, r2 = (j + 2) % 3, c1 = (i + 1) % 3, c2 = (i + 2) % 3;
            inverse[i][j] = mod26(det * (k[r1][c1] * k[r2][c2] - k[r1][c2] * k[r2][c1]));
        }
    return 1;
}
