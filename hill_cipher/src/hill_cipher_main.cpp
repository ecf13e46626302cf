// Hill cipher on three letters with a 3 x 3 key: encryption modulo 26, the
// key's determinant, a real-valued inverse and the decryption, every
// intermediate result printed.
//
// Integer arithmetic wraps on 32 bits (key entries are any 32-bit values);
// the inverse and the decryption sums are formed in x87 extended precision
// (long double, 64-bit significand) in both ABIs, so both print the same.
#include "key_dialogue.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>

namespace {

constexpr int n = 3;
constexpr int line_size = 100;

// Two's complement products, sums and differences: large entries wrap
// instead of overflowing.
int mul(int a, int b) {
    return static_cast<int>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}
int add(int a, int b) {
    return static_cast<int>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
int sub(int a, int b) {
    return static_cast<int>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

// Truncation toward zero to 32 bits. Sums here stay below 2^37 in
// magnitude; one beyond the 32-bit range wraps like the integer products.
int truncate(long double x) {
    return static_cast<int>(static_cast<uint32_t>(static_cast<long long>(x)));
}

// Remainder of truncating division: the sign of the dividend (-27 gives -1).
int mod26(int x) {
    return x % 26;
}

using Matrix = int[n][n];
using RealMatrix = double[n][n];

// Expansion along the first row.
int determinant(const int k[n][n]) {
    int d = mul(k[0][0], sub(mul(k[1][1], k[2][2]), mul(k[2][1], k[1][2])));
    d = add(d, mul(k[0][1], sub(mul(k[2][0], k[1][2]), mul(k[1][0], k[2][2]))));
    return add(d, mul(k[0][2], sub(mul(k[1][0], k[2][1]), mul(k[2][0], k[1][1]))));
}

// Cofactor of entry i, j; the cyclic order of the indexes gives its sign.
int cofactor(const int k[n][n], int i, int j) {
    int i1 = (i + 1) % n, i2 = (i + 2) % n, j1 = (j + 1) % n, j2 = (j + 2) % n;
    return sub(mul(k[i1][j1], k[i2][j2]), mul(k[i1][j2], k[i2][j1]));
}

void print_real(const double m[n][n]) {
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j)
            std::printf("%lf ", m[i][j]);
        std::putchar('\n');
    }
}

} // namespace

int main() {
    // Zeroed, so an empty line gives the terminator (value -65) as its third letter.
    char plain_text[line_size] = {};
    std::printf("Enter Plain text of 3 letters : ");
    errno = 0;
    if (!std::fgets(plain_text, line_size, stdin)) {
        std::perror("Enter plain text!");
        return 0;
    }

    Matrix key;
    if (!read_key_matrix(n, n, &key[0][0]))
        return 0;

    // Encryption: key x letter values, reduced modulo 26.
    int submsg[n], matrix_mul[n];
    signed char encrypt[n], decrypt[n];
    for (int i = 0; i < n; ++i)
        submsg[i] = static_cast<signed char>(plain_text[i]) - 'A';
    for (int i = 0; i < n; ++i) {
        matrix_mul[i] = 0;
        for (int k = 0; k < n; ++k)
            matrix_mul[i] = add(matrix_mul[i], mul(key[i][k], submsg[k]));
    }
    for (int i = 0; i < n; ++i) {
        std::printf("%d ", matrix_mul[i]);
        encrypt[i] = static_cast<signed char>(mod26(matrix_mul[i]));
        std::putchar('\n');
    }
    for (int i = 0; i < n; ++i) {
        std::printf("%d ", encrypt[i]);
        std::printf("%c ", encrypt[i] + 'A');
        std::putchar('\n');
    }

    int det = mod26(determinant(key));
    std::printf("Det = %ld\n", static_cast<long>(det));
    if (det == 0) {
        // 1/0 would make every inverse entry infinite or not a number, and
        // the decryption's conversions to integers undefined.
        std::fputs("The key has no inverse (Det = 0 modulo 26): the text cannot be decrypted\n",
                   stderr);
        return 0;
    }

    // Inverse: cofactor x (1 / det), formed in extended precision, stored as double.
    std::puts("\nInverse of matrix is: \n");
    RealMatrix inverse, inverse_t;
    const long double reciprocal = 1.0L / det;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            inverse[i][j] = static_cast<double>(cofactor(key, i, j) * reciprocal);
    print_real(inverse);

    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j)
            inverse_t[j][i] = inverse[i][j];
        std::putchar('\n');
    }
    print_real(inverse_t);

    // Decryption: each sum formed in extended precision and truncated to an
    // integer after every addition.
    for (int i = 0; i < n; ++i) {
        int sum = 0;
        for (int k = 0; k < n; ++k)
            sum = truncate(sum + static_cast<long double>(inverse_t[i][k]) * encrypt[k]);
        matrix_mul[i] = sum;
    }
    for (int i = 0; i < n; ++i) {
        decrypt[i] = static_cast<signed char>(mod26(matrix_mul[i]));
        std::printf("%d ", decrypt[i]);
        std::putchar('\n');
    }
    for (int i = 0; i < n; ++i) {
        std::printf("%c ", decrypt[i] + 'A');
        std::putchar('\n');
    }
    return 0;
}
