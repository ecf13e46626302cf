#include "sudoku_scan.h"

void *validate_submatrix(void *param) {
    int matrix_data[max_value + 1];
    return verdict(all_different(matrix_data, param, 3, 3));
}
