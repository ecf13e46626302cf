// sudoku_check: reads a 9 x 9 grid from standard input (81 whole numbers,
// any spacing), runs the checks of the 9 rows, 9 columns and 9 sub-grids as
// threads, and prints every unit that repeats a value.
//
// Exit status: 0 when all 27 units are valid, 1 when some are not, 2 when the
// input does not hold 81 whole numbers.
#include "sudoku.h"

#include <pthread.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int units = 27;

struct Kind {
    const char *name;
    void *(*validate)(void *);
};
constexpr Kind kinds[] = {
    {"row", validate_row}, {"column", validate_column}, {"sub-grid", validate_submatrix}};

// Unit u (0..26): rows 0..8, then columns, then sub-grids row by row.
arg start_of(int u) {
    const int i = u % 9;
    switch (u / 9) {
    case 0:
        return {i, 0};
    case 1:
        return {0, i};
    default:
        return {i / 3 * 3, i % 3 * 3};
    }
}

// One whole number that fits an int, from a blank-separated word.
bool read_number(int &out) {
    char word[32];
    if (std::scanf("%31s", word) != 1 || std::strlen(word) == sizeof word - 1)
        return false;
    char *end;
    errno = 0;
    const long v = std::strtol(word, &end, 10);
    if (end == word || *end || errno || v < INT_MIN || v > INT_MAX)
        return false;
    out = static_cast<int>(v);
    return true;
}

} // namespace

int main() {
    for (auto &row : arr)
        for (int &cell : row)
            if (!read_number(cell)) {
                std::fflush(stdout); // anything printed so far comes first
                std::fputs("sudoku_check: expected 81 whole numbers\n", stderr);
                return 2;
            }

    arg starts[units];
    pthread_t threads[units];
    bool threaded[units];
    void *valid[units];
    for (int u = 0; u < units; ++u) {
        starts[u] = start_of(u);
        threaded[u] = pthread_create(&threads[u], nullptr, kinds[u / 9].validate, &starts[u]) == 0;
        if (!threaded[u]) // no thread to be had: check here instead
            valid[u] = kinds[u / 9].validate(&starts[u]);
    }
    for (int u = 0; u < units; ++u)
        if (threaded[u])
            pthread_join(threads[u], &valid[u]);

    int failed = 0;
    for (int u = 0; u < units; ++u)
        if (!valid[u]) {
            std::printf("%s %d repeats a value\n", kinds[u / 9].name, u % 9 + 1);
            ++failed;
        }
    if (failed)
        std::printf("%d of %d units not valid\n", failed, units);
    else
        std::printf("all %d units valid\n", units);
    return failed ? 1 : 0;
}
