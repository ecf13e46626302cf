#include "sudoku_scan.h"

void *validate_row(void *param) {
    int row_data[max_value + 1];
    return verdict(all_different(row_data, param, 1, to_edge));
}
