#include "sudoku_scan.h"

void *validate_row(void *param) {
    const arg *start = static_cast<const arg *>(param);
    int row_data[max_value + 1];
    if (!start)
        return verdict(false);
    return verdict(all_different(row_data, start->row_index, start->col_index, 1, to_edge));
}
