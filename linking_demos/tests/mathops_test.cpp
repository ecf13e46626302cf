// sum and diff, as the shared library or the two object modules give them.
#include <gtest/gtest.h>
#include <harness/harness.h>

#include <climits>
#include <ostream>
#include <string>

#include "mathops.h"

namespace {

struct ArithCase {
    const char *name;
    int (*op)(int, int);
    int a, b, expected;
};

// Names the case in test output.
void PrintTo(const ArithCase &c, std::ostream *os) {
    *os << c.name;
}

const ArithCase arith_cases[] = {
    {"SumSmall", sum, 9, 4, 13},
    {"SumNegative", sum, -7, 3, -4},
    {"SumWrapsAtTheTop", sum, INT_MAX, 1, INT_MIN},
    {"SumWrapsAtTheBottom", sum, INT_MIN, -1, INT_MAX},
    {"DiffGoesNegative", diff, 2, 8, -6},
    {"DiffWrapsAtTheBottom", diff, INT_MIN, 1, INT_MAX},
    {"DiffWrapsAtTheTop", diff, INT_MAX, -1, INT_MIN},
};

class Arithmetic : public testing::TestWithParam<ArithCase> {};

TEST_P(Arithmetic, GivesTheTwosComplementResult) {
    const auto &c = GetParam();
    EXPECT_EQ(c.op(c.a, c.b), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Mathops, Arithmetic, testing::ValuesIn(arith_cases), harness::RowName());

} // namespace
