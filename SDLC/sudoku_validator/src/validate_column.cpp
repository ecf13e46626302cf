/*
 * Checks one column for repeated values, with a table local to the call.
 */
#include "sudoku_scan.h"

void *validate_column(void *param) {
    int col_data[max_value + 1];
    return verdict(all_different(col_data, param, to_edge, 1));
}
