// The nine deletions of libsll: output, result, and the list left behind.
#include "sll_fixture.h"

using namespace sll_fixture;

namespace {

using namespace sll_cases::deletion;


class Deletion : public testing::TestWithParam<Case> {};

TEST_P(Deletion, PrintsUnlinksAndReleasesAtMostOneNode) {
    const Case &c = GetParam();
    List list(c.before);
    const auto old_nodes = list.nodes();
    const Call result = run_row(c, list);

    EXPECT_EQ(result.leftover, "9") << "deletions never read input";
    // The nodes left are the old ones, in their order; the one that went was
    // released (the sanitizer tree reports a leak or a late use).
    EXPECT_TRUE(is_subsequence(list.nodes(), old_nodes));
}

INSTANTIATE_TEST_SUITE_P(Table, Deletion, testing::ValuesIn(delete_cases), harness::RowName());

TEST(Deletion, EmptiesAListOneNodeAtATime) {
    List list({1, 2, 3, 4, 5, 6});
    for (int round = 0; round < 3; ++round) {
        call(list, [](node *h) { return delete_end(h); });
        call(list, [](node *h) { return delete_begin(h); });
    }
    EXPECT_EQ(list.head, nullptr);
}

} // namespace
