/* hill_cipher/key_inverse_mod26, a wrong answer: only a determinant of 0 is
 * refused, as for real numbers; an even determinant or 13 has no inverse
 * modulo 26 either, and the search below then finds none and writes zeros.
 *
 * Fails: inverse of the key 2 0 0 / 0 1 0 / 0 0 1: det 2 shares the factor 2 with 26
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
    if (det == 0)
        return 0;
    int d_inverse = 0;
    for (int y = 1; y < 26; y++)
        if (det * y % 26 == 1)
            d_inverse = y;
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++) {
            int r1 = (j + 1) % 3, r2 = (j + 2) % 3, c1 = (i + 1) % 3, c2 = (i + 2) % 3;
            inverse[i][j] = mod26(d_inverse * (k[r1][c1] * k[r2][c2] - k[r1][c2] * k[r2][c1]));
        }
    return 1;
}
