// dcll's size counts the steps from the head to the tail: one less than the
// nodes. The menu says so, and the picture's count agrees with it.
#include <gtest/gtest.h>

#include "driver_runs.h"

namespace {

TEST(DcllSize, MenuSaysWhatSizeReturns) {
    if (!driver_built("dcll"))
        GTEST_SKIP() << "dcll is built in the i386 tree";
    const harness::RunResult run =
        run_driver("dcll", "i_at_start 1\ni_at_end 2\ni_at_end 3\nsize\n?\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("size returned 2\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(", size 2, 3 nodes\n"), std::string::npos) << run.out;
    const size_t at = run.out.find(" size    ");
    ASSERT_NE(at, std::string::npos) << run.out;
    const std::string help = run.out.substr(at, run.out.find('\n', at) - at);
    EXPECT_EQ(help.find("the number of nodes"), std::string::npos) << help;
    EXPECT_NE(help.find("nodes minus one"), std::string::npos) << help;
}

} // namespace
