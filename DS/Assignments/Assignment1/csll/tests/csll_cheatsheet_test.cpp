// The cheat sheet of csll/README.md ("Picture it"): every operation of the
// three modules run on the same five-node ring, 99 typed at each prompt.
// CHEATSHEET_OUT=FILE writes the block this run produced.
#include <string>

#include <gtest/gtest.h>

#include <sll.h>

#include "ring_cheatsheet.h"

namespace {

using ringsheet::head;

// Each row gives the call as text, the input typed for it and the code to run. The text is a plain
// literal that nothing ties to the code beside it, so a changed argument must be changed in both.
// Deletions and the three helper queries get empty input because they read none, while insertions
// get 99, even those that are refused before prompting.
TEST(CsllCheatSheet, MatchesTheReadme) {
    // Some rows show limits on five nodes: insert_n_pos accepts positions up to 6, so 7 is
    // refused, and delete_n_pos stops at 5, so 6 is refused. The middle is 5 / 2 = 2, so
    // insert_middle adds after position 2 and delete_at_middle removes position 2.
    // delete_befor_n_pos with 3 removes the node at position 3 itself.
    ringsheet::expect_sheet(
        README_PATH, "cheat sheet: csll_cheatsheet_test",
        {
            {"node_count(head)", "", [](s_list *&h) { return std::to_string(node_count(h)); }},
            {"getlast_node(head)", "",
             [](s_list *&h) { return ringsheet::shown(getlast_node(h)); }},
            {"return_pos_node(head, 3)", "",
             [](s_list *&h) { return ringsheet::shown(return_pos_node(h, 3)); }},
            {"add_begin(head)", "99", head(add_begin)},
            {"add_end(head)", "99", head(add_end)},
            {"insert_n_pos(head, 3)", "99", head(insert_n_pos, 3)},
            {"insert_n_pos(head, 7)", "99", head(insert_n_pos, 7)},
            {"insert_befor_n_pos(head, 3)", "99", head(insert_befor_n_pos, 3)},
            {"insert_after_n_pos(head, 3)", "99", head(insert_after_n_pos, 3)},
            {"insert_befor_num_pos(head, 30)", "99", head(insert_befor_num_pos, 30)},
            {"insert_after_num_pos(head, 30)", "99", head(insert_after_num_pos, 30)},
            {"insert_after_num_pos(head, 77)", "99", head(insert_after_num_pos, 77)},
            {"insert_middle(head)", "99", head(insert_middle)},
            {"penultinate_node(head)", "99", head(penultinate_node)},
            {"delete_begin(head)", "", head(delete_begin)},
            {"delete_end(head)", "", head(delete_end)},
            {"delete_n_pos(head, 3)", "", head(delete_n_pos, 3)},
            {"delete_n_pos(head, 6)", "", head(delete_n_pos, 6)},
            {"delete_befor_n_pos(head, 3)", "", head(delete_befor_n_pos, 3)},
            {"delete_after_n_pos(head, 3)", "", head(delete_after_n_pos, 3)},
            {"delete_after_num_pos(head, 30)", "", head(delete_after_num_pos, 30)},
            {"delete_after_num_pos(head, 50)", "", head(delete_after_num_pos, 50)},
            {"delete_befor_num_pos(head, 30)", "", head(delete_befor_num_pos, 30)},
            {"delete_befor_num_pos(head, 10)", "", head(delete_befor_num_pos, 10)},
            {"delete_at_middle(head)", "", head(delete_at_middle)},
            {"delete_penultinate_node(head)", "", head(delete_penultinate_node)},
        });
}

} // namespace
