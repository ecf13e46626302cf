/* The three sudoku validators (validate_row_unit.o, validate_column_unit.o,
 * validate_submatrix_unit.o). What to notice: each module carries a weak
 * definition of the grid `arr`, so the three link into one program and share
 * one grid; each check has the shape of a thread entry (void * in and out),
 * here simply called in turn. */
#include <stdio.h>
#include <sudoku/sudoku.h>

static const int solved[9][9] = {
    {5, 3, 4, 6, 7, 8, 9, 1, 2}, {6, 7, 2, 1, 9, 5, 3, 4, 8}, {1, 9, 8, 3, 4, 2, 5, 6, 7},
    {8, 5, 9, 7, 6, 1, 4, 2, 3}, {4, 2, 6, 8, 5, 3, 7, 9, 1}, {7, 1, 3, 9, 2, 4, 8, 5, 6},
    {9, 6, 1, 5, 3, 7, 2, 8, 4}, {2, 8, 7, 4, 1, 9, 6, 3, 5}, {3, 4, 5, 2, 8, 6, 1, 7, 9}};

static void report(const char *title) {
    static const char *names[] = {"row", "column", "sub-grid"};
    void *(*const checks[])(void *) = {validate_row, validate_column, validate_submatrix};
    int bad = 0, k, i;
    printf("%-22s", title);
    for (k = 0; k < 3; ++k)
        for (i = 0; i < 9; ++i) {
            arg a;
            a.row_index = k == 0 ? i : k == 1 ? 0 : i / 3 * 3;
            a.col_index = k == 0 ? 0 : k == 1 ? i : i % 3 * 3;
            if (!checks[k](&a)) {
                printf(" %s %d", names[k], i + 1);
                ++bad;
            }
        }
    printf(bad ? " not valid\n" : " all 27 units valid\n");
}

int main(void) {
    int r, c;
    for (r = 0; r < 9; ++r)
        for (c = 0; c < 9; ++c)
            arr[r][c] = solved[r][c];
    report("solved grid:");
    arr[4][4] = 3;
    report("centre cell set to 3:");
    return 0;
}
