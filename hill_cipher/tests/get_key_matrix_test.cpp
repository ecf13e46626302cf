// get_key_matrix alone, in-process, fed through standard input.
#include "get_key_matrix.h"

#include <harness/harness.h>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// Marks cells the dialogue never wrote; no case types this value, so finding it proves the cell
// was left alone.
constexpr int untouched = -999;

// Builds the first `count` prompts, row after row. A prompt is printed before its line is read, so
// a run that stops early shows one more prompt than it stores entries: minus_one_refused stores 1
// and shows 2.
std::string prompts(int rows, int cols, int count) {
    std::string s;
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j)
            if (count-- > 0)
                s += "key_matrix[" + std::to_string(i) + "][" + std::to_string(j) + "] : ";
    return s;
}

struct Case {
    const char *name;
    int row, col;
    std::string typed;
    int result;
    std::string out, err;
    std::vector<int> matrix; // the first cells afterwards; the rest stay untouched
};

void PrintTo(const Case &c, std::ostream *os) {
    *os << c.name;
}

// Failing rows expect no echo in `out`, and "Success" in `err` because errno is zeroed before each
// read. With no columns the echo still ends each row, hence two bare newlines for 2x0.
const Case cases[] = {
    {"two_by_two",
     2,
     2,
     "4\n-3\n0\n+12\n",
     1,
     "2x2 key matrix\n" + prompts(2, 2, 4) + "4 -3 \n0 12 \n",
     "",
     {4, -3, 0, 12}},
    {"one_by_three",
     1,
     3,
     "7\n8\n9\n",
     1,
     "1x3 key matrix\n" + prompts(1, 3, 3) + "7 8 9 \n",
     "",
     {7, 8, 9}},
    {"no_rows", 0, 3, "5\n", 1, "0x3 key matrix\n", "", {}},
    {"no_columns", 2, 0, "5\n", 1, "2x0 key matrix\n\n\n", "", {}},
    {"minus_one_refused",
     2,
     2,
     "1\n-1\n3\n4\n",
     0,
     "2x2 key matrix\n" + prompts(2, 2, 2),
     "Not a valid no: Success\n",
     {1}},
    {"text_refused",
     2,
     2,
     "1\nabc\n",
     0,
     "2x2 key matrix\n" + prompts(2, 2, 2),
     "Not a valid no: Success\n",
     {1}},
    {"failure_at_last_entry",
     2,
     2,
     "1\n2\n3\n",
     0,
     "2x2 key matrix\n" + prompts(2, 2, 4),
     "Enter numbers: Success\n",
     {1, 2, 3}},
    {"end_of_input_at_first_entry",
     2,
     2,
     "",
     0,
     "2x2 key matrix\n" + prompts(2, 2, 1),
     "Enter numbers: Success\n",
     {}},
};

class KeyMatrix : public ::testing::TestWithParam<Case> {};

TEST_P(KeyMatrix, ReadsAndEchoes) {
    const Case &c = GetParam();
    // Eight cells exceed the largest matrix in the table (2x2), so a write just past the end also
    // shows up in the comparison.
    std::vector<int> matrix(8, untouched);
    harness::StdinFeed feed(c.typed);
    auto got = harness::capture_result([&] { return get_key_matrix(c.row, c.col, matrix.data()); });
    EXPECT_EQ(got.value, c.result);
    EXPECT_EQ(got.output.out, c.out);
    EXPECT_EQ(got.output.err, c.err);
    // Padding with the sentinel makes one comparison check both the stored entries and that all
    // later cells kept their value.
    std::vector<int> expected = c.matrix;
    expected.resize(matrix.size(), untouched);
    EXPECT_EQ(matrix, expected);
}

INSTANTIATE_TEST_SUITE_P(Table, KeyMatrix, ::testing::ValuesIn(cases), harness::RowName());

// Each entry is its own line: nothing after the last entry is read.
TEST(KeyMatrixInput, StopsAfterLastEntry) {
    int m[1] = {untouched};
    harness::StdinFeed feed("5\n6\n");
    auto got = harness::capture_result([&] { return get_key_matrix(1, 1, m); });
    EXPECT_EQ(got.value, 1);
    EXPECT_EQ(m[0], 5);
    // The second line must remain unread, so a caller can go on reading its own input after the
    // matrix.
    EXPECT_EQ(feed.leftover(), "6\n");
}

} // namespace
