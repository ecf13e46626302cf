// sudoku_check, the driver that reads a grid and runs the 27 checks as threads.
#include "sudoku_grids.h"

#include <harness/harness.h>

#include <gtest/gtest.h>

#include <string>

namespace {

std::string grid_text(const int (&g)[9][9]) {
    std::string text;
    for (const auto &row : g) {
        for (int v : row)
            text += std::to_string(v) + ' ';
        text += '\n';
    }
    return text;
}

TEST(SudokuCheck, SolvedGridPasses) {
    const auto r = harness::run(SUDOKU_CHECK, {}, grid_text(solved_grid));
    EXPECT_EQ(r.out, "all 27 units valid\n");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
}

TEST(SudokuCheck, ReportsEveryFailingUnit) {
    int grid[9][9];
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c)
            grid[r][c] = solved_grid[r][c];
    grid[0][2] = 6; // swap across sub-grids 1 and 2 of the first row
    grid[0][3] = 4;
    grid[8][8] = 12; // out of range
    const auto r = harness::run(SUDOKU_CHECK, {}, grid_text(grid));
    EXPECT_EQ(r.out, "row 9 repeats a value\n"
                     "column 3 repeats a value\n"
                     "column 4 repeats a value\n"
                     "column 9 repeats a value\n"
                     "sub-grid 1 repeats a value\n"
                     "sub-grid 2 repeats a value\n"
                     "sub-grid 9 repeats a value\n"
                     "7 of 27 units not valid\n");
    EXPECT_EQ(r.status, 1);
}

TEST(SudokuCheck, RefusesInputThatIsNot81WholeNumbers) {
    const std::string solved = grid_text(solved_grid);
    const struct {
        const char *name;
        std::string input;
    } cases[] = {
        {"empty", ""},
        {"80 numbers", solved.substr(0, solved.rfind('9'))},
        {"a word", "x " + solved},
        {"a fraction", "1.5 " + solved},
        {"beyond int", "2147483648 " + solved},
        {"an overlong word", std::string(40, '1') + " " + solved},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = harness::run(SUDOKU_CHECK, {}, c.input);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "sudoku_check: expected 81 whole numbers\n");
        EXPECT_EQ(r.status, 2);
        // On one pipe, as a piped or logged run shows it: the refusal alone.
        const auto piped = harness::run_with({.one_pipe = true}, SUDOKU_CHECK, {}, c.input);
        EXPECT_EQ(piped.out, "sudoku_check: expected 81 whole numbers\n");
        EXPECT_EQ(piped.status, 2);
    }
}

} // namespace
