#include "sudoku_scan.h"

void *validate_submatrix(void *param) {
    const arg *start = static_cast<const arg *>(param);
    int matrix_data[max_value + 1];
    if (!start)
        return verdict(false);
    return verdict(all_different(matrix_data, start->row_index, start->col_index, 3, 3));
}
