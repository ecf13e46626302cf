// The nine insertions of libsll: output, result, and the list left behind.
#include "sll_fixture.h"

using namespace sll_fixture;

namespace {

using namespace sll_cases::insertion;

// Every row types "9" when asked; a row that prints no prompt must leave it unread.

class Insertion : public testing::TestWithParam<Case> {};

TEST_P(Insertion, PrintsLinksAndKeepsTheOtherNodes) {
    const Case &c = GetParam();
    List list(c.before);
    const auto old_nodes = list.nodes();
    const Call result = run_row(c, list);

    const bool prompted = c.out.find(P) != std::string::npos;
    EXPECT_EQ(result.leftover, prompted ? "" : "9");
    // Existing nodes are never replaced or reordered.
    EXPECT_TRUE(is_subsequence(old_nodes, list.nodes()));
}

INSTANTIATE_TEST_SUITE_P(Table, Insertion, testing::ValuesIn(insert_cases), harness::RowName());

// When the factory fails, the prompt and the failure message are all that is
// printed and the list that was passed comes back unchanged.
struct FailingCase {
    const char *name;
    Op op;
    std::vector<int> before;
    int arg;
};

void PrintTo(const FailingCase &c, std::ostream *os) {
    *os << c.name;
}

const FailingCase failing[] = {
    {"begin", head_only<insert_begin>, {1, 2}, 0},
    {"begin_empty", head_only<insert_begin>, {}, 0},
    {"end", head_only<insert_end>, {1, 2}, 0},
    {"end_empty", head_only<insert_end>, {}, 0},
    {"n_pos_first", insert_n_pos, {1, 2}, 1},
    {"n_pos_inside", insert_n_pos, {1, 2}, 2},
    {"n_pos_append", insert_n_pos, {1, 2}, 3},
    {"before_n_pos", insert_before_n_pos, {1, 2}, 2},
    {"before_n_pos_first", insert_before_n_pos, {1, 2}, 1},
    {"after_n_pos", insert_after_n_pos, {1, 2}, 1},
    {"before_num_head", insert_before_num_pos, {1, 2}, 1},
    {"before_num", insert_before_num_pos, {1, 2}, 2},
    {"after_num", insert_after_num_pos, {1, 2, 3}, 1},
    {"after_num_last", insert_after_num_pos, {1, 2}, 2},
    {"middle", head_only<insert_middle>, {1, 2, 3}, 0},
    {"penultimate_of_1", head_only<penultimate_node>, {1}, 0},
    {"penultimate_of_3", head_only<penultimate_node>, {1, 2, 3}, 0},
};

class InsertionWithoutMemory : public testing::TestWithParam<FailingCase> {};

TEST_P(InsertionWithoutMemory, LeavesTheListAsItWas) {
    const FailingCase &c = GetParam();
    List list(c.before);
    const auto old_nodes = list.nodes();
    int refused = 0;
    const Call result = call(
        list,
        [&](node *h) {
            harness::AllocFailure failure;
            node *out = c.op(h, c.arg);
            refused = failure.failed();
            return out;
        },
        "9");

    EXPECT_EQ(result.out, P + malloc_failed);
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(result.leftover, "");
    EXPECT_EQ(list.nodes(), old_nodes);
}

INSTANTIATE_TEST_SUITE_P(Table, InsertionWithoutMemory, testing::ValuesIn(failing),
                         harness::RowName());

} // namespace
