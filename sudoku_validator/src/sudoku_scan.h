// The walk every validator makes over its cells. Internal to the validator
// units: internal linkage only, no symbol added to a module.
#ifndef SUDOKU_SCAN_H
#define SUDOKU_SCAN_H

#include "sudoku.h"

#include <cstdint>

namespace {

constexpr int grid_size = 9;
constexpr int max_value = 9; // the flag table has one slot per value 0..9

// The valid-or-not result as a thread routine hands it back.
inline void *verdict(bool valid) {
    return reinterpret_cast<void *>(static_cast<std::intptr_t>(valid));
}

// A block extent that runs on to the last row or column of the grid.
constexpr int to_edge = 0;

// Checks the block of cells from the start cell `param` points to (an arg),
// `rows` high and `cols` wide (to_edge: through the grid's edge), row by row,
// with the caller's table `seen` of max_value + 1 flags. False at the first value seen twice or
// outside 0..9, and for a missing start or a block not inside the grid.
inline bool all_different(int *seen, const void *param, int rows, int cols) {
    const arg *start = static_cast<const arg *>(param);
    if (!start)
        return false;
    const int row = start->row_index, col = start->col_index;
    if (row < 0 || row >= grid_size || col < 0 || col >= grid_size)
        return false;
    const int row_end = rows == to_edge ? grid_size : row + rows;
    const int col_end = cols == to_edge ? grid_size : col + cols;
    if (row_end > grid_size || col_end > grid_size)
        return false;
    for (int v = 0; v <= max_value; ++v)
        seen[v] = 0;
    // Invariant: seen[v] is set exactly for the values of the cells passed.
    for (int r = row; r < row_end; ++r)
        for (int c = col; c < col_end; ++c) {
            const int num = arr[r][c];
            if (num < 0 || num > max_value || seen[num])
                return false;
            seen[num] = 1;
        }
    return true;
}

} // namespace

#endif // SUDOKU_SCAN_H
