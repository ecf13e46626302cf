// The nine insertions of libsll: output, result, and the list left behind.
#include "sll_fixture.h"

using namespace sll_fixture;

namespace {

const std::string P = prompt;
const std::string E = empty_count;
const std::string wrong = "\nSorry Your Given position Is Wrong.....\n";
const std::string not_found = "Your number Not Found In Linked List";

// Every row types "9" when asked; a row that prints no prompt must leave it unread.
const Case cases[] = {
    {"begin_empty", head_only<insert_begin>, {}, 0, P, {9}},
    {"begin_front", head_only<insert_begin>, {1, 2}, 0, P, {9, 1, 2}},
    {"end_empty", head_only<insert_end>, {}, 0, P, {9}},
    {"end_back", head_only<insert_end>, {1, 2}, 0, P, {1, 2, 9}},

    {"n_pos_first", insert_n_pos, {1, 2, 3}, 1, P, {9, 1, 2, 3}},
    {"n_pos_second", insert_n_pos, {1, 2, 3}, 2, P, {1, 9, 2, 3}},
    {"n_pos_count", insert_n_pos, {1, 2, 3}, 3, P, {1, 2, 9, 3}},
    {"n_pos_count_plus_one_appends", insert_n_pos, {1, 2, 3}, 4, P, {1, 2, 3, 9}},
    {"n_pos_count_plus_two_refused", insert_n_pos, {1, 2, 3}, 5, wrong, {1, 2, 3}},
    {"n_pos_zero_refused", insert_n_pos, {1, 2, 3}, 0, wrong, {1, 2, 3}},
    {"n_pos_negative_refused", insert_n_pos, {1, 2, 3}, -4, wrong, {1, 2, 3}},
    {"n_pos_empty_one", insert_n_pos, {}, 1, E + E + E + P, {9}},
    {"n_pos_empty_two_refused", insert_n_pos, {}, 2, E + E + wrong, {}},
    {"n_pos_empty_zero_refused", insert_n_pos, {}, 0, E + wrong, {}},

    {"before_n_pos_first", insert_before_n_pos, {1, 2, 3}, 1, P, {9, 1, 2, 3}},
    {"before_n_pos_count", insert_before_n_pos, {1, 2, 3}, 3, P, {1, 2, 9, 3}},
    {"before_n_pos_count_plus_one_refused", insert_before_n_pos, {1, 2, 3}, 4, wrong, {1, 2, 3}},
    {"before_n_pos_zero_refused", insert_before_n_pos, {1, 2, 3}, 0, wrong, {1, 2, 3}},
    {"before_n_pos_empty_refused", insert_before_n_pos, {}, 1, E + wrong, {}},

    {"after_n_pos_first", insert_after_n_pos, {1, 2, 3}, 1, P, {1, 9, 2, 3}},
    {"after_n_pos_count_appends", insert_after_n_pos, {1, 2, 3}, 3, P, {1, 2, 3, 9}},
    {"after_n_pos_beyond_refused", insert_after_n_pos, {1, 2, 3}, 4, wrong, {1, 2, 3}},
    {"after_n_pos_zero_after_head", insert_after_n_pos, {1, 2, 3}, 0, P, {1, 9, 2, 3}},
    {"after_n_pos_negative_after_head", insert_after_n_pos, {1, 2, 3}, -3, P, {1, 9, 2, 3}},
    {"after_n_pos_empty_zero", insert_after_n_pos, {}, 0, E + E + P, {9}},
    {"after_n_pos_empty_negative_refused", insert_after_n_pos, {}, -1, E + E + wrong, {}},
    {"after_n_pos_empty_one_refused", insert_after_n_pos, {}, 1, E + wrong, {}},

    {"before_num_in_head", insert_before_num_pos, {1, 2, 3}, 1, P, {9, 1, 2, 3}},
    {"before_num_in_last", insert_before_num_pos, {1, 2, 3}, 3, P, {1, 2, 9, 3}},
    {"before_num_first_of_duplicates", insert_before_num_pos, {1, 2, 2}, 2, P, {1, 9, 2, 2}},
    {"before_num_missing", insert_before_num_pos, {1, 2, 3}, 7, not_found, {1, 2, 3}},
    {"before_num_empty", insert_before_num_pos, {}, 7, not_found, {}},

    {"after_num_in_last_appends", insert_after_num_pos, {1, 2, 3}, 3, P, {1, 2, 3, 9}},
    {"after_num_in_head", insert_after_num_pos, {1, 2, 3}, 1, P, {1, 9, 2, 3}},
    {"after_num_first_of_duplicates", insert_after_num_pos, {2, 5, 2}, 2, P, {2, 9, 5, 2}},
    {"after_num_missing", insert_after_num_pos, {1, 2, 3}, 7, not_found, {1, 2, 3}},
    {"after_num_empty", insert_after_num_pos, {}, 7, not_found, {}},

    {"middle_empty", head_only<insert_middle>, {}, 0, E + "\nList Is Empty", {}},
    {"middle_of_1", head_only<insert_middle>, {1}, 0, P, {1, 9}},
    {"middle_of_2", head_only<insert_middle>, {1, 2}, 0, P, {1, 9, 2}},
    {"middle_of_3", head_only<insert_middle>, {1, 2, 3}, 0, P, {1, 9, 2, 3}},
    {"middle_of_4", head_only<insert_middle>, {1, 2, 3, 4}, 0, P, {1, 2, 9, 3, 4}},
    {"middle_of_5", head_only<insert_middle>, {1, 2, 3, 4, 5}, 0, P, {1, 2, 9, 3, 4, 5}},
    {"middle_of_6", head_only<insert_middle>, {1, 2, 3, 4, 5, 6}, 0, P, {1, 2, 3, 9, 4, 5, 6}},
    {"middle_of_7",
     head_only<insert_middle>,
     {1, 2, 3, 4, 5, 6, 7},
     0,
     P,
     {1, 2, 3, 9, 4, 5, 6, 7}},

    {"penultimate_empty", head_only<penultimate_node>, {}, 0, "\nLinked List Is Empty\n", {}},
    {"penultimate_of_1", head_only<penultimate_node>, {1}, 0, P, {9, 1}},
    {"penultimate_of_2", head_only<penultimate_node>, {1, 2}, 0, P, {1, 9, 2}},
    {"penultimate_of_3", head_only<penultimate_node>, {1, 2, 3}, 0, P, {1, 2, 9, 3}},
};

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

INSTANTIATE_TEST_SUITE_P(Table, Insertion, testing::ValuesIn(cases), harness::RowName());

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
