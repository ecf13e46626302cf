// validate_row, validate_column and validate_submatrix over the shared grid.
#include "sudoku.h"
#include "sudoku_grids.h"

#include <gtest/gtest.h>
#include <harness/harness.h>

#include <climits>
#include <cstring>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using Validator = void *(*)(void *);

struct Kind {
    const char *name;
    Validator validate;
};
const Kind kinds[] = {
    {"row", validate_row}, {"column", validate_column}, {"sub-grid", validate_submatrix}};

// Start of unit i (0..8) of kind k: whole rows, whole columns, sub-grids.
arg start_of(int k, int i) {
    if (k == 0)
        return {i, 0};
    if (k == 1)
        return {0, i};
    return {i / 3 * 3, i % 3 * 3};
}

int check(Validator v, arg a) {
    void *result = v(&a);
    EXPECT_TRUE(result == nullptr || result == reinterpret_cast<void *>(1)) << result;
    return result != nullptr;
}

// Names of the units that fail, e.g. "row 0", "sub-grid 4".
std::set<std::string> failing_units() {
    std::set<std::string> out;
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < 9; ++i)
            if (!check(kinds[k].validate, start_of(k, i)))
                out.insert(std::string(kinds[k].name) + " " + std::to_string(i));
    return out;
}

class Sudoku : public ::testing::Test {
  protected:
    void SetUp() override { std::memcpy(arr, solved_grid, sizeof arr); }
    void TearDown() override { std::memset(arr, 0, sizeof arr); }
};

TEST_F(Sudoku, SolvedGridHasAll27UnitsValid) {
    EXPECT_TRUE(failing_units().empty());
}

TEST_F(Sudoku, OneRepeatedValueFailsExactlyItsUnits) {
    struct Cell {
        int row, col, value;
    };
    struct {
        const char *name;
        std::vector<Cell> changes;
        std::set<std::string> failing;
    } const cases[] = {
        {"swap within a row and a sub-grid", {{0, 0, 3}, {0, 1, 5}}, {"column 0", "column 1"}},
        {"swap within a column and a sub-grid", {{0, 0, 6}, {1, 0, 5}}, {"row 0", "row 1"}},
        {"swap across sub-grids in a row",
         {{0, 2, 6}, {0, 3, 4}},
         {"column 2", "column 3", "sub-grid 0", "sub-grid 1"}},
        {"swap on a diagonal of a sub-grid",
         {{0, 0, 7}, {1, 1, 5}},
         {"row 0", "row 1", "column 0", "column 1"}},
        {"last cell changed", {{8, 8, 1}}, {"row 8", "column 8", "sub-grid 8"}},
        {"centre cell changed", {{4, 4, 3}}, {"row 4", "column 4", "sub-grid 4"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        for (const auto &cell : c.changes)
            arr[cell.row][cell.col] = cell.value;
        EXPECT_EQ(failing_units(), c.failing);
    }
}

TEST_F(Sudoku, ValuesZeroToNineCountAlike) {
    const struct {
        const char *name;
        int row[9];
        int valid;
    } cases[] = {
        {"1..9 in another order", {9, 1, 8, 2, 7, 3, 6, 4, 5}, 1},
        {"5 twice", {5, 3, 4, 6, 7, 8, 5, 1, 2}, 0},
        {"0 and 1..8, no 9", {0, 1, 2, 3, 4, 5, 6, 7, 8}, 1},
        {"0 with 1..9 but one", {1, 2, 3, 4, 0, 6, 7, 8, 9}, 1},
        {"nine zeros (an empty row)", {0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The values as row 2, then as column 5, then as sub-grid 3.
        for (int i = 0; i < 9; ++i)
            arr[2][i] = c.row[i];
        EXPECT_EQ(check(validate_row, {2, 0}), c.valid);
        for (int i = 0; i < 9; ++i)
            arr[i][5] = c.row[i];
        EXPECT_EQ(check(validate_column, {0, 5}), c.valid);
        for (int i = 0; i < 9; ++i)
            arr[3 + i / 3][i % 3] = c.row[i];
        EXPECT_EQ(check(validate_submatrix, {3, 0}), c.valid);
    }
}

TEST_F(Sudoku, PartialStartsExamineOnlyTheirCells) {
    arr[0][4] = arr[1][4]; // a repeat in rows 0..1 of column 4
    EXPECT_EQ(check(validate_column, {0, 4}), 0);
    EXPECT_EQ(check(validate_column, {2, 4}), 1);
    EXPECT_EQ(check(validate_column, {4, 4}), 1);

    arr[6][4] = arr[6][7];                        // and one in row 6, columns 4 and 7
    EXPECT_EQ(check(validate_column, {4, 4}), 0); // rows 4..8 include row 6
    EXPECT_EQ(check(validate_row, {6, 0}), 0);
    EXPECT_EQ(check(validate_row, {6, 5}), 1); // columns 5..8 only
    EXPECT_EQ(check(validate_row, {6, 4}), 0);

    // Sub-grid from 3,3: rows 3..5, columns 3..5; cells outside do not count.
    arr[3][2] = arr[3][3];
    arr[6][3] = arr[5][5];
    EXPECT_EQ(check(validate_submatrix, {3, 3}), 1);
    arr[5][5] = arr[3][3];
    EXPECT_EQ(check(validate_submatrix, {3, 3}), 0);

    // A start inside a sub-grid: the 3 x 3 block from 1,1 spans four sub-grids.
    std::memcpy(arr, solved_grid, sizeof arr);
    EXPECT_EQ(check(validate_submatrix, {1, 1}), 0); // 7 at 1,1 and at 3,3
    EXPECT_EQ(check(validate_row, {8, 8}), 1);       // a single cell
    EXPECT_EQ(check(validate_column, {8, 8}), 1);
    EXPECT_EQ(check(validate_submatrix, {6, 6}), 1);
}

TEST_F(Sudoku, ValuesOutsideZeroToNineMakeTheUnitNotValid) {
    for (int bad : {10, -1, 100, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(bad);
        SetUp();
        arr[4][4] = bad;
        EXPECT_EQ(failing_units(), (std::set<std::string>{"row 4", "column 4", "sub-grid 4"}));
        // Cells before the start are not examined.
        EXPECT_EQ(check(validate_row, {4, 5}), 1);
        EXPECT_EQ(check(validate_column, {5, 4}), 1);
    }
}

TEST_F(Sudoku, StartsOutsideTheGridAreNotValid) {
    const struct {
        Validator validate;
        arg start;
    } cases[] = {
        {validate_row, {-1, 0}},
        {validate_row, {9, 0}},
        {validate_row, {0, -1}},
        {validate_row, {0, 9}},
        {validate_row, {INT_MIN, 0}},
        {validate_row, {0, INT_MAX}},
        {validate_row, {0, INT_MIN}},
        {validate_column, {-1, 0}},
        {validate_column, {9, 0}},
        {validate_column, {0, -1}},
        {validate_column, {0, 9}},
        {validate_column, {INT_MAX, 0}},
        {validate_column, {INT_MIN, 0}},
        {validate_submatrix, {7, 0}},
        {validate_submatrix, {0, 7}},
        {validate_submatrix, {-1, 0}},
        {validate_submatrix, {0, -1}},
        {validate_submatrix, {INT_MAX, 0}},
        {validate_submatrix, {0, INT_MAX}},
        {validate_submatrix, {INT_MIN, INT_MIN}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.start.row_index << "," << c.start.col_index);
        EXPECT_EQ(check(c.validate, c.start), 0);
    }
    for (const auto &k : kinds)
        EXPECT_EQ(k.validate(nullptr), nullptr) << k.name;
}

TEST_F(Sudoku, TwentySevenChecksRunConcurrentlyOverOneGrid) {
#if defined(__SANITIZE_ADDRESS__) && defined(__i386__)
    // Over a thousand threads in one 32-bit process under qemu-i386 are more
    // than AddressSanitizer follows there: it finds new thread stacks outside
    // the memory it knows ("AddrIsInMem(stack_bottom_)") and stops. The
    // sanitize tree runs this test, and this tree runs the 27 threads of
    // sudoku_check (SudokuCheck).
    if (harness::emulated())
        GTEST_SKIP() << "AddressSanitizer under qemu-i386 cannot follow this many threads";
#endif
    for (bool broken : {false, true}) {
        SCOPED_TRACE(broken ? "broken grid" : "solved grid");
        SetUp();
        if (broken)
            arr[4][4] = 3;
        const std::set<std::string> expected = failing_units();
        for (int round = 0; round < 20; ++round) {
            arg starts[27];
            void *results[27];
            std::vector<std::thread> threads;
            for (int u = 0; u < 27; ++u) {
                starts[u] = start_of(u / 9, u % 9);
                threads.emplace_back([&, u] { results[u] = kinds[u / 9].validate(&starts[u]); });
            }
            for (auto &t : threads)
                t.join();
            std::set<std::string> failing;
            for (int u = 0; u < 27; ++u)
                if (!results[u])
                    failing.insert(std::string(kinds[u / 9].name) + " " + std::to_string(u % 9));
            ASSERT_EQ(failing, expected);
        }
    }
}

} // namespace
