// A whole read-sort-print-search session of a program that links
// libsortsearch and supplies my_atoi.
#include <harness/harness.h>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct Case {
    const char *name;
    // The count line, then one line per element, then the search key; input may end early.
    std::string typed;
    std::string printed;
};

// Test names and failure messages show the case by its name.
void PrintTo(const Case &c, std::ostream *os) {
    *os << c.name;
}

const std::string prompts = "Enter number of elements in array : ";

// Where the key occurs twice or more, linear search reports its lowest index, while binary search
// may report another. In typo_and_end_of_input "five", the missing third value and the missing key
// all become -1, so the results are 0 and the middle, (0 + 2) / 2 = 1.
const Case cases[] = {
    {"finds_value", "5\n42\n-7\n13\n0\n13\n13\n",
     prompts + "Enter 5 numbers : \nSorted Array : -7 0 13 13 42 \nSearch for : "
               "\nlinear_search: 2\nbinary_search: 2\n"},
    {"missing_value", "3\n3\n1\n2\n9\n",
     prompts + "Enter 3 numbers : \nSorted Array : 1 2 3 \nSearch for : "
               "\nlinear_search: -1\nbinary_search: -1\n"},
    {"typo_and_end_of_input", "3\n5\nfive\n",
     prompts + "Enter 3 numbers : \nSorted Array : -1 -1 5 \nSearch for : "
               "\nlinear_search: 0\nbinary_search: 1\n"},
    {"count_above_room", "150\n" + std::string(150, '\n'),
     prompts + "Enter 100 numbers : \nSorted Array : " +
         [] {
             // The count 150 is lowered to the program's 100 cells: 100 empty lines become -1, the
             // next one is the key, also -1, and (0 + 99) / 2 = 49.
             std::string s;
             for (int i = 0; i < 100; ++i)
                 s += "-1 ";
             return s;
         }() +
         "\nSearch for : \nlinear_search: 0\nbinary_search: 49\n"},
};

class Session : public ::testing::TestWithParam<Case> {};

TEST_P(Session, ReadSortPrintSearch) {
    auto result = harness::run(SESSION_PATH, {}, GetParam().typed);
    EXPECT_EQ(result.out, GetParam().printed);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.status, 0);
}

INSTANTIATE_TEST_SUITE_P(Table, Session, ::testing::ValuesIn(cases), harness::RowName());

} // namespace
