// Sudoku unit validators: each checks that one row, one column or one 3 x 3
// sub-grid of the shared grid `arr` repeats no value.
//
// The validators have the shape of thread entry routines: the argument points
// to an `arg` naming the starting cell, the result is the integer 1 (valid)
// or 0 (not valid) carried in the pointer. They only read the grid, so any
// number of them may run at once while nothing writes to it.
#ifndef SUDOKU_H
#define SUDOKU_H

#include <collection_api.h>

COLLECTION_BEGIN_DECLS

// The cell where a check starts.
typedef struct arg {
    int row_index;
    int col_index;
} arg;

// The grid, row after row. Every unit that includes this header carries a
// weak definition of it and the linker keeps one, so any mix of validators
// and drivers shares the same grid; a program may also define it outright.
__attribute__((weak)) int arr[9][9];

// Row `row_index`, columns `col_index` to 8. Returns (void *)1 when no value
// repeats, else 0 (at the first repeat). A value outside 0..9, a start outside
// the grid or a null argument gives 0.
void *validate_row(void *param);

// Column `col_index`, rows `row_index` to 8; results as validate_row.
void *validate_column(void *param);

// The 3 x 3 block whose top-left cell is the start (rows and columns 0..6),
// row by row; results as validate_row.
void *validate_submatrix(void *param);

COLLECTION_END_DECLS

#endif // SUDOKU_H
