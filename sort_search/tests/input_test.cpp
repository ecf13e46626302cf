// The dialogue of input, fed through standard input.
#include <sortsearch.h>

#include <harness/harness.h>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr int sentinel = 12345;
const std::string ask_count = "Enter number of elements in array : ";

std::string ask_values(int n) {
    return "Enter " + std::to_string(n) + " numbers : \n";
}

struct Case {
    const char *name;
    int capacity;
    std::string typed;
    int count;               // stored through the count pointer
    std::vector<int> values; // first elements of the array afterwards
    std::string leftover;    // input left unread
};

// Test names and failure messages show the case by its name.
void PrintTo(const Case &c, std::ostream *os) {
    *os << c.name;
}

const std::string long_piece = std::string(97, ' ') + "12"; // 99 characters

const Case cases[] = {
    {"three_values", 5, "3\n10\n-20\n30\n", 3, {10, -20, 30}, ""},
    {"count_zero_reads_nothing", 5, "0\n7\n", 0, {}, "7\n"},
    {"count_not_a_number", 5, "abc\n7\n", -1, {}, "7\n"},
    {"negative_count", 5, "-4\n7\n", -4, {}, "7\n"},
    {"count_above_room_is_lowered", 3, "5\n1\n2\n3\n4\n5\n", 3, {1, 2, 3}, "4\n5\n"},
    {"no_room_at_all", 0, "2\n1\n2\n", 0, {}, "1\n2\n"},
    {"negative_capacity", -8, "2\n1\n", 0, {}, "1\n"},
    {"values_not_numbers_become_minus_one", 4, "2\nx\n\n", 2, {-1, -1}, ""},
    {"long_line_in_pieces", 4, "3\n" + long_piece + "34\n5\n", 3, {12, 34, 5}, ""},
    {"end_of_input_in_the_middle", 4, "3\n7\n", 3, {7, -1, -1}, ""},
    {"end_of_input_at_the_count", 4, "", -1, {}, ""},
    {"last_line_without_newline", 4, "2\n8\n9", 2, {8, 9}, ""},
};

class InputDialogue : public ::testing::TestWithParam<Case> {};

TEST_P(InputDialogue, ReadsCountAndValues) {
    const Case &c = GetParam();
    // Room for the capacity plus guard cells that must stay untouched.
    std::vector<int> arr(8, sentinel);
    int count = sentinel;
    harness::StdinFeed feed(c.typed);
    auto out = harness::capture([&] { input(arr.data(), &count, c.capacity); });

    EXPECT_EQ(out.out, ask_count + ask_values(c.count));
    EXPECT_EQ(out.err, "");
    EXPECT_EQ(count, c.count);
    std::vector<int> expected = c.values;
    expected.resize(arr.size(), sentinel);
    EXPECT_EQ(arr, expected);
    EXPECT_EQ(feed.leftover(), c.leftover);
}

INSTANTIATE_TEST_SUITE_P(Table, InputDialogue, ::testing::ValuesIn(cases), harness::RowName());

} // namespace
