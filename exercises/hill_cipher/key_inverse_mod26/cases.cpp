// hill_cipher/key_inverse_mod26: the rows of the table key_inverse_test.cpp
// checks, and random keys (entries of any size and sign) whose expected
// inverse is found by trying every matrix row against the key.
#include "key_inverse_mod26.h"

#include "cases/key_inverse_mod26_cases.h"
#include "grade/case.h"

#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

// Builds the grading cases for a 3 x 3 matrix inverse modulo 26 and checks one call per case.
// Table rows bring their own expected result, while random keys get theirs from an exhaustive
// search that shares no formula with the adjugate method. Both paths end in the same check, which
// runs the function on heap copies and compares its result, the inverse, the key and the printed
// text. The fill value lets that check see writes made when no inverse exists.
constexpr int untouched = 77; // what inverse holds before the call

// The second % brings non-negative remainders back into range: -1 gives -1, then 25; 27 gives 1,
// then 27, then 1.
int residue(long long x) {
    return static_cast<int>((x % 26 + 26) % 26);
}

std::string key_words(const int key[3][3]) {
    std::string s = "key";
    for (int i = 0; i < 3; i++) {
        s += i ? " /" : "";
        for (int j = 0; j < 3; j++)
            s += " " + std::to_string(key[i][j]);
    }
    return s;
}

// The inverse modulo 26 found without any formula: row i of it is the one
// row r (26^3 candidates) with r x key = e_i modulo 26. Returns false when
// some e_i has no such row or more than one, that is when the key has no
// inverse.
bool search_inverse(const int key[3][3], int inverse[3][3]) {
    // Reduced entries keep each sum below at most 3 * 25 * 25 = 1875, so int suffices even for
    // keys with huge entries.
    int k[3][3];
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            k[i][j] = residue(key[i][j]);
    for (int i = 0; i < 3; i++) {
        // Counting goes on after a match because a second one also proves that the key has no
        // inverse. For the key 2 0 0 / 0 1 0 / 0 0 1, row 0 needs 2a = 1 modulo 26, so found stays
        // 0.
        int found = 0;
        for (int a = 0; a < 26; a++)
            for (int b = 0; b < 26; b++)
                for (int c = 0; c < 26; c++) {
                    bool ok = true;
                    // i == j converts to 1 or 0, which is entry j of e_i.
                    for (int j = 0; j < 3 && ok; j++)
                        ok = (a * k[0][j] + b * k[1][j] + c * k[2][j]) % 26 == (i == j);
                    if (ok) {
                        found++;
                        inverse[i][0] = a, inverse[i][1] = b, inverse[i][2] = c;
                    }
                }
        // Rows written so far stay in inverse, so its contents mean something only when the result
        // is true.
        if (found != 1)
            return false;
    }
    return true;
}

std::vector<int> cells(const int m[3][3]) {
    std::vector<int> v;
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            v.push_back(m[i][j]);
    return v;
}

// The tests run from the most specific symptom to the general one. The hint is computed before the
// arrays are compared, so it is also produced for a correct answer.
std::string hint_for(const int want[3][3], const int got[3][3]) {
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            if (got[i][j] < 0 || got[i][j] > 25)
                return "every entry lies in 0 .. 25: C's % keeps the sign, add 26 to a "
                       "negative remainder";
    bool transposed = true;
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            transposed = transposed && got[i][j] == want[j][i];
    if (transposed)
        return "the adjugate is the transpose of the cofactor matrix: entry (i, j) takes the "
               "cofactor of (j, i)";
    return "multiply the adjugate by the inverse of the determinant modulo 26 (the d^-1 with "
           "d d^-1 = 1 mod 26), not by the determinant itself";
}

void check(grade::Report &r, const int key[3][3], bool invertible, const int want[3][3]) {
    // Exactly-sized heap copies: key, and inverse filled with 77.
    auto *k = static_cast<int(*)[3]>(std::malloc(sizeof(int[3][3])));
    auto *inv = static_cast<int(*)[3]>(std::malloc(sizeof(int[3][3])));
    std::memcpy(k, key, sizeof(int[3][3]));
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            inv[i][j] = untouched;
    int got = 0;
    std::string out = grade::call_with_io("", [&] { got = key_inverse_mod26(k, inv); });
    // Results move to the stack so that both blocks can be freed before anything is reported.
    int after[3][3], key_after[3][3];
    std::memcpy(after, inv, sizeof after);
    std::memcpy(key_after, k, sizeof key_after);
    std::free(k);
    std::free(inv);

    r.value("the result (1: inverted, 0: no inverse)", invertible ? 1 : 0, got,
            invertible ? "the determinant is odd and not a multiple of 13 modulo 26: it has an "
                         "inverse, and so has the key"
                       : "an even determinant, or 13, has no inverse modulo 26: return 0");
    int unchanged[3][3];
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            unchanged[i][j] = untouched;
    r.array("inverse", cells(invertible ? want : unchanged), cells(after),
            invertible ? hint_for(want, after) : "leave inverse untouched when returning 0");
    // The comparison uses the caller's original key, because the function under test received only
    // the copy.
    if (std::memcmp(key_after, key, sizeof key_after) != 0)
        r.fail("the key was changed", "key is the caller's: read it, reduce a copy");
    r.output("standard output", "", out, "key_inverse_mod26 prints nothing");
}

} // namespace

void grade::exercise_cases(grade::Cases &cases, unsigned seed) {
    for (const key_inverse_mod26_case &c : key_inverse_mod26_cases) {
        cases.add("inverse of the " + key_words(c.key) + ": " + c.title,
                  [c](grade::Report &r) { check(r, c.key, c.invertible, c.inverse); });
    }
    std::mt19937 rng(seed);
    for (int n = 1; n <= 10; n++) {
        int key[3][3];
        for (int i = 0; i < 3; i++)
            for (int j = 0; j < 3; j++) {
                // Mostly 0 .. 25; now and then negative or far beyond 26.
                int e = static_cast<int>(rng() % 26);
                if (rng() % 6 == 0)
                    e = -e;
                // This replaces the whole entry, sign included; converting a 32-bit draw to int
                // can give a negative value.
                if (rng() % 9 == 0)
                    e = static_cast<int>(rng());
                key[i][j] = e;
            }
        // Row order is kept: flat[5] returns to row 5 / 3 = 1, column 5 % 3 = 2.
        std::vector<int> flat = cells(key);
        cases.add_random("random inverse of the " + key_words(key), [flat](grade::Report &r) {
            int k[3][3], w[3][3] = {};
            for (int i = 0; i < 9; i++)
                k[i / 3][i % 3] = flat[static_cast<size_t>(i)];
            // The search runs when the case does, not when it is added. If it fails, w may be
            // partly filled, but check then ignores it and expects 77 everywhere.
            bool inv = search_inverse(k, w);
            check(r, k, inv, w);
        });
    }
}
