// The calling layer and the sum module of callbackdemo, linked into the test.
// The layer's main is built under the name layers_with_fptr_main here.
#include <gtest/gtest.h>
#include <harness/harness.h>

#include <climits>
#include <cstdio>
#include <string>

#include "layers_with_fptr.h"
#include "sum_imple_2.h"

int layers_with_fptr_main();

namespace {

// Which recorder ran last, with what.
std::string calls;

void record_first(int a, int b) {
    calls += "first(" + std::to_string(a) + "," + std::to_string(b) + ")";
}
void record_second(int a, int b) {
    calls += "second(" + std::to_string(a) + "," + std::to_string(b) + ")";
}

class Callback : public testing::Test {
  protected:
    void SetUp() override {
        registered_sum_fun = nullptr;
        calls.clear();
    }
};

TEST_F(Callback, MainRegistersTheModuleAndCallsItThroughThePointer) {
    auto r = harness::capture_result([] { return layers_with_fptr_main(); });
    EXPECT_EQ(r.value, 0);
    EXPECT_EQ(r.output.out, "sum_example_2: Sum (5, 10) = 15\n");
    EXPECT_EQ(r.output.err, "");
    EXPECT_EQ(registered_sum_fun, &sum_example_2);
}

TEST_F(Callback, DoSumWithNothingRegisteredOnlyReportsIt) {
    auto r = harness::capture([] { do_sum(5, 10); });
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "do_sum: no sum operation registered\n");
    EXPECT_EQ(registered_sum_fun, nullptr);
}

TEST_F(Callback, DoSumReportsAfterWhatTheProgramPrintedBefore) {
    // Standard output and standard error on one pipe: the text the program
    // left in stdout's buffer comes before do_sum's report.
    const auto text = harness::capture_one_stream([] {
        std::printf("adding: ");
        do_sum(5, 10);
    });
    EXPECT_EQ(text, "adding: do_sum: no sum operation registered\n");
}

TEST_F(Callback, ALaterRegistrationReplacesTheEarlierOne) {
    register_sum_operation(record_first);
    register_sum_operation(record_second);
    auto r = harness::capture([] { do_sum(3, -4); });
    EXPECT_EQ(calls, "second(3,-4)");
    EXPECT_EQ(r.out + r.err, "");
    EXPECT_EQ(registered_sum_fun, &record_second);
}

TEST_F(Callback, InitReplacesAnEarlierRegistration) {
    register_sum_operation(record_first);
    init_sum_module();
    auto r = harness::capture([] { do_sum(INT_MAX, 1); });
    EXPECT_EQ(calls, "");
    EXPECT_EQ(r.out, "sum_example_2: Sum (2147483647, 1) = -2147483648\n");
}

TEST(SumModule, SumWrapsAtThe32BitLimits) {
    EXPECT_EQ(sum(INT_MAX, 1), INT_MIN);
    EXPECT_EQ(sum(INT_MIN, -1), INT_MAX);
    EXPECT_EQ(sum(-3, 1), -2);
}

} // namespace
