// The nine deletions of libsll: output, result, and the list left behind.
#include "sll_fixture.h"

using namespace sll_fixture;

namespace {

const std::string E = empty_count;
const std::string is_empty = "\nList Is empty";
const std::string wrong = "\nYour Position Is wrong";
const std::string not_found = "\nNumber is Not Found In Linked List\n";
const std::string in_last = "\nDeletion Not Possible Becasue Given Number is In last Node\n";

const Case cases[] = {
    {"begin_empty", head_only<delete_begin>, {}, 0, "\nList Is Empty", {}},
    {"begin_one", head_only<delete_begin>, {1}, 0, "", {}},
    {"begin_three", head_only<delete_begin>, {1, 2, 3}, 0, "", {2, 3}},
    {"end_empty", head_only<delete_end>, {}, 0, "\nLinked List Is empty", {}},
    {"end_one", head_only<delete_end>, {1}, 0, "", {}},
    {"end_three", head_only<delete_end>, {1, 2, 3}, 0, "", {1, 2}},

    {"n_pos_empty", delete_n_pos, {}, 1, is_empty, {}},
    {"n_pos_first", delete_n_pos, {10, 20, 30}, 1, "", {20, 30}},
    {"n_pos_inside", delete_n_pos, {10, 20, 30}, 2, "", {10, 30}},
    {"n_pos_count", delete_n_pos, {10, 20, 30}, 3, "", {10, 20}},
    {"n_pos_count_plus_one", delete_n_pos, {10, 20, 30}, 4, wrong, {10, 20, 30}},
    {"n_pos_zero", delete_n_pos, {10, 20, 30}, 0, wrong, {10, 20, 30}},
    {"n_pos_negative", delete_n_pos, {10, 20, 30}, -1, wrong, {10, 20, 30}},
    {"n_pos_only_node", delete_n_pos, {10}, 1, "", {}},

    {"after_n_pos_empty", delete_after_n_pos, {}, 1, is_empty, {}},
    {"after_n_pos_first", delete_after_n_pos, {10, 20, 30}, 1, "", {10, 30}},
    {"after_n_pos_count_minus_one", delete_after_n_pos, {10, 20, 30}, 2, "", {10, 20}},
    {"after_n_pos_count", delete_after_n_pos, {10, 20, 30}, 3, wrong, {10, 20, 30}},
    {"after_n_pos_zero", delete_after_n_pos, {10, 20, 30}, 0, wrong, {10, 20, 30}},

    {"before_n_pos_empty", delete_before_n_pos, {}, 2, is_empty, {}},
    {"before_n_pos_2", delete_before_n_pos, {10, 20, 30, 40}, 2, "", {10, 30, 40}},
    {"before_n_pos_3", delete_before_n_pos, {10, 20, 30, 40}, 3, "", {10, 20, 40}},
    {"before_n_pos_count", delete_before_n_pos, {10, 20, 30, 40}, 4, wrong, {10, 20, 30, 40}},
    {"before_n_pos_1", delete_before_n_pos, {10, 20, 30, 40}, 1, wrong, {10, 20, 30, 40}},
    {"before_n_pos_negative", delete_before_n_pos, {10, 20}, -2, wrong, {10, 20}},

    {"after_num_empty", delete_after_num_pos, {}, 1, is_empty, {}},
    {"after_num_first_of_duplicates", delete_after_num_pos, {1, 2, 5, 2, 3}, 2, "", {1, 2, 2, 3}},
    {"after_num_in_head", delete_after_num_pos, {1, 2, 3}, 1, "", {1, 3}},
    {"after_num_in_last", delete_after_num_pos, {1, 2, 3}, 3, in_last, {1, 2, 3}},
    {"after_num_missing", delete_after_num_pos, {1, 2, 3}, 9, not_found, {1, 2, 3}},

    {"before_num_empty", delete_before_num_pos, {}, 1, is_empty, {}},
    {"before_num_in_last", delete_before_num_pos, {10, 20, 30}, 30, "", {10, 30}},
    {"before_num_in_second", delete_before_num_pos, {10, 20, 30}, 20, "", {20, 30}},
    {"before_num_only_in_head", delete_before_num_pos, {10, 20, 30}, 10, not_found, {10, 20, 30}},
    {"before_num_missing", delete_before_num_pos, {10, 20, 30}, 99, not_found, {10, 20, 30}},
    {"before_num_one_node", delete_before_num_pos, {10}, 10, not_found, {10}},
    {"before_num_head_value_skipped", delete_before_num_pos, {7, 1, 7}, 7, "", {7, 7}},

    {"middle_empty", head_only<delete_at_middle>, {}, 0, E + "\nList Is Empty", {}},
    {"middle_of_1", head_only<delete_at_middle>, {1}, 0, wrong, {1}},
    {"middle_of_2", head_only<delete_at_middle>, {1, 2}, 0, "", {2}},
    {"middle_of_3", head_only<delete_at_middle>, {1, 2, 3}, 0, "", {2, 3}},
    {"middle_of_4", head_only<delete_at_middle>, {1, 2, 3, 4}, 0, "", {1, 3, 4}},
    {"middle_of_5", head_only<delete_at_middle>, {1, 2, 3, 4, 5}, 0, "", {1, 3, 4, 5}},
    {"middle_of_6", head_only<delete_at_middle>, {1, 2, 3, 4, 5, 6}, 0, "", {1, 2, 4, 5, 6}},
    {"middle_of_7", head_only<delete_at_middle>, {1, 2, 3, 4, 5, 6, 7}, 0, "", {1, 2, 4, 5, 6, 7}},

    {"penultimate_empty",
     head_only<delete_penultimate_node>,
     {},
     0,
     "\nLinked List Is Empty\n",
     {}},
    {"penultimate_of_1_kept", head_only<delete_penultimate_node>, {1}, 0, "", {1}},
    {"penultimate_of_2_head_goes", head_only<delete_penultimate_node>, {1, 2}, 0, "", {2}},
    {"penultimate_of_3", head_only<delete_penultimate_node>, {10, 20, 30}, 0, "", {10, 30}},
    {"penultimate_of_4", head_only<delete_penultimate_node>, {1, 2, 3, 4}, 0, "", {1, 2, 4}},
};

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

INSTANTIATE_TEST_SUITE_P(Table, Deletion, testing::ValuesIn(cases), harness::RowName());

TEST(Deletion, EmptiesAListOneNodeAtATime) {
    List list({1, 2, 3, 4, 5, 6});
    for (int round = 0; round < 3; ++round) {
        call(list, [](node *h) { return delete_end(h); });
        call(list, [](node *h) { return delete_begin(h); });
    }
    EXPECT_EQ(list.head, nullptr);
}

} // namespace
