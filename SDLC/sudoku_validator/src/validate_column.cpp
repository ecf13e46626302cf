#include "sudoku_scan.h"

void *validate_column(void *param) {
    const arg *start = static_cast<const arg *>(param);
    int col_data[max_value + 1];
    if (!start)
        return verdict(false);
    return verdict(all_different(col_data, start->row_index, start->col_index, to_edge, 1));
}
