// Cases of the key inverse modulo 26: a 3 x 3 Hill key and, when its
// determinant has an inverse modulo 26, the key whose product with it is the
// identity modulo 26 (entries 0 to 25). Valid C and C++: the cipher's tests
// and the graded exercise hill_cipher/key_inverse_mod26 read the same rows.
#ifndef HILL_CIPHER_KEY_INVERSE_MOD26_CASES_H
#define HILL_CIPHER_KEY_INVERSE_MOD26_CASES_H

struct key_inverse_mod26_case {
    const char *name;  // an identifier: the test's name
    const char *title; // what the case is, in words
    int key[3][3];
    int invertible; // 1 when the determinant has an inverse modulo 26
    int inverse[3][3];
};

static const struct key_inverse_mod26_case key_inverse_mod26_cases[] = {
    {"textbook_key",
     "the textbook key: det 441 = 25 mod 26, which the real-valued inverse gets wrong",
     {{6, 24, 1}, {13, 16, 10}, {20, 17, 15}},
     1,
     {{8, 5, 10}, {21, 8, 21}, {21, 12, 8}}},
    {"identity",
     "the identity",
     {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
     1,
     {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
    {"determinant_three",
     "det 3, whose inverse modulo 26 is 9",
     {{3, 0, 0}, {0, 1, 0}, {0, 0, 1}},
     1,
     {{9, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
    {"rows_turned",
     "the identity's rows turned",
     {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}},
     1,
     {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}},
    {"two_rows_swapped",
     "two rows of the identity swapped: det -1 = 25 mod 26",
     {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},
     1,
     {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}}},
    {"upper_triangle",
     "negative cofactors (the tour's key)",
     {{1, 1, 1}, {0, 1, 1}, {0, 0, 1}},
     1,
     {{1, 25, 0}, {0, 1, 25}, {0, 0, 1}}},
    {"negative_entry",
     "an entry below 0: -5 is 21 mod 26",
     {{5, 0, 0}, {0, -5, 0}, {0, 0, 1}},
     1,
     {{21, 0, 0}, {0, 5, 0}, {0, 0, 1}}},
    {"dense_key",
     "det -1635 = 3 mod 26",
     {{3, 10, 20}, {20, 9, 17}, {9, 4, 17}},
     1,
     {{11, 22, 14}, {7, 9, 21}, {17, 0, 3}}},
    {"entries_far_beyond_26",
     "entries far beyond 26: the determinant overflows int unless they are reduced first",
     {{2147483647, -2147483647 - 1, 5}, {7, -2, 1000000}, {3, 3, 3}},
     1,
     {{12, 1, 10}, {11, 6, 23}, {3, 19, 2}}},
    {"even_determinant",
     "det 2 shares the factor 2 with 26",
     {{2, 0, 0}, {0, 1, 0}, {0, 0, 1}},
     0,
     {{0}}},
    {"determinant_thirteen",
     "det 13 shares the factor 13 with 26",
     {{13, 0, 0}, {0, 1, 0}, {0, 0, 1}},
     0,
     {{0}}},
    {"determinant_zero", "det 0", {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}, 0, {{0}}},
    {"determinant_26",
     "det 26 = 0 mod 26, though not 0 itself",
     {{2, 0, 0}, {0, 13, 0}, {0, 0, 1}},
     0,
     {{0}}},
};

#endif // HILL_CIPHER_KEY_INVERSE_MOD26_CASES_H
