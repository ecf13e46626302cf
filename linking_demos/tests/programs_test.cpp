// Each demo program run as built: its whole output and its exit status.
#include <gtest/gtest.h>
#include <harness/harness.h>

#include <regex>
#include <ostream>
#include <string>

namespace {

struct ProgramCase {
    const char *name;
    const char *path;
    const char *input;
    const char *out;
};

// Names the case in test output.
void PrintTo(const ProgramCase &c, std::ostream *os) {
    *os << c.name;
}

const ProgramCase program_cases[] = {
    {"sumdemo", SUMDEMO_PATH, "", "Sum (5, 10) = 15\nSum (5, 10) = 15\nSum (5, 10) = 15\n"},
    {"callbackdemo", CALLBACKDEMO_PATH, "", "sum_example_2: Sum (5, 10) = 15\n"},
    {"constdemo", CONSTDEMO_PATH, "", "3130\n"},
#ifdef STRCPYDEMO_PATH
    {"strcpydemo", STRCPYDEMO_PATH, "", "Tolimar \n"},
#endif
};

class Programs : public testing::TestWithParam<ProgramCase> {};

TEST_P(Programs, PrintExactlyTheirLinesAndExitZero) {
    const auto &c = GetParam();
    auto r = harness::run(c.path, {}, c.input);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
}

INSTANTIATE_TEST_SUITE_P(Demo, Programs, testing::ValuesIn(program_cases), harness::RowName());

// piddemo prints four lines, waits for one character and ends with status 0,
// whether a key comes or standard input just ends.
TEST(Piddemo, PrintsFourLinesAndEndsOnAKeyOrEndOfInput) {
    const std::regex lines("PID = [1-9][0-9]*\n"
                           "Value of  c = 13\n"
                           "Value of  d = -6\n"
                           "Address of  sum = 0x[0-9a-f]{8,}\n");
    for (const char *input : {"\n", "x", ""}) {
        SCOPED_TRACE(testing::Message() << "input \"" << input << "\"");
        auto r = harness::run(PIDDEMO_PATH, {}, input);
        EXPECT_TRUE(std::regex_match(r.out, lines)) << r.out;
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.status, 0);
    }
}

} // namespace
