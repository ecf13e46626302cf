// The cheat sheet of "Singly Circular/README.md" ("Picture it"): every
// operation of the thirteen modules and the companions run on the same
// five-node ring, 99 typed at each prompt.
// CHEATSHEET_OUT=FILE writes the block this run produced.
#include <string>

#include <gtest/gtest.h>

#include <scll.h>

#include "ring_cheatsheet.h"

namespace {

using ringsheet::head;

// Each row gives the label, the input typed at the prompt and the operation to run. The label is
// plain text, not derived from the call beside it, so an argument such as the 3 in a position row
// has to be changed in both places. The three queries return no new head, so their lambdas turn
// the result into text themselves; the operations that return a head go through head(), with their
// number, if they take one, as its second argument.
TEST(ScllCheatSheet, MatchesTheReadme) {
    // Some rows show refusals: in a five-node ring, position 7 is outside the 1 to 5 that
    // insert_before_n_pos accepts, and position 6 is one past the last node for delete_n_pos.
    ringsheet::expect_sheet(
        README_PATH, "cheat sheet: scll_cheatsheet_test",
        {
            {"node_count(head)", "", [](s_list *&h) { return std::to_string(node_count(h)); }},
            {"getlast_node(head)", "",
             [](s_list *&h) { return ringsheet::shown(getlast_node(h)); }},
            {"return_pos_node(head, 3)", "",
             [](s_list *&h) { return ringsheet::shown(return_pos_node(h, 3)); }},
            {"insert_begin(head)", "99", head(insert_begin)},
            {"insert_before_n_pos(head, 3)", "99", head(insert_before_n_pos, 3)},
            {"insert_before_n_pos(head, 7)", "99", head(insert_before_n_pos, 7)},
            {"insert_before_num_pos(head, 30)", "99", head(insert_before_num_pos, 30)},
            {"insert_after_num_pos(head, 30)", "99", head(insert_after_num_pos, 30)},
            {"insert_after_num_pos(head, 77)", "99", head(insert_after_num_pos, 77)},
            {"insert_penultimate_node(head)", "99", head(insert_penultimate_node)},
            {"delete_begin(head)", "", head(delete_begin)},
            {"delete_end(head)", "", head(delete_end)},
            {"delete_n_pos(head, 3)", "", head(delete_n_pos, 3)},
            {"delete_n_pos(head, 6)", "", head(delete_n_pos, 6)},
            {"delete_after_n_pos(head, 3)", "", head(delete_after_n_pos, 3)},
            {"delete_insert_before_n_pos(head, 3)", "", head(delete_insert_before_n_pos, 3)},
            {"delete_after_num_pos(head, 30)", "", head(delete_after_num_pos, 30)},
            {"delete_before_num_pos(head, 30)", "", head(delete_before_num_pos, 30)},
            {"delete_before_num_pos(head, 10)", "", head(delete_before_num_pos, 10)},
            {"delete_penultimate_node(head)", "", head(delete_penultimate_node)},
        });
}

} // namespace
