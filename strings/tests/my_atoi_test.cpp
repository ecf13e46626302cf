#include <my_atoi.h>

#include "cases/my_atoi_cases.h"

#include <gtest/gtest.h>
#include <harness/harness.h>

#include <ostream>
#include <string>

// Test names and failure messages show the case by its name (found by
// argument-dependent lookup, so beside the row type).
inline void PrintTo(const my_atoi_case &c, std::ostream *os) {
    *os << c.name;
}

namespace {

class MyAtoiLine : public ::testing::TestWithParam<my_atoi_case> {};

TEST_P(MyAtoiLine, Converts) {
    EXPECT_EQ(my_atoi(GetParam().text), GetParam().expected) << GetParam().title;
}

INSTANTIATE_TEST_SUITE_P(Table, MyAtoiLine, ::testing::ValuesIn(my_atoi_cases), harness::RowName());

} // namespace
