// The csll ring: csll_other, csll_insert and csll_delete linked together.
#include <sll.h>

namespace edition {
// These aliases give the csll functions the names used for them in namespace edition. They stand
// ahead of the ring_shared_tests.h include so that they are already declared when that header is
// read.
constexpr auto insert_front = add_begin;
constexpr auto insert_before_value = insert_befor_num_pos;
constexpr auto insert_after_value = insert_after_num_pos;
constexpr auto insert_penultimate = penultinate_node;
constexpr auto insert_before_pos = insert_befor_n_pos;
// Paired by behaviour: delete_befor_n_pos removes the node at pos itself, provided it is neither
// the head nor the last node.
constexpr auto delete_inner = delete_befor_n_pos;
constexpr auto delete_before_value = delete_befor_num_pos;
constexpr auto delete_penultimate = delete_penultinate_node;
} // namespace edition

#include <ring_shared_tests.h>

namespace {

// What one node_count call prints on an empty list. The tables add it once per expected call, so
// they also pin how often an operation counts.
const std::string E = kCountEmpty;

// add_end takes no position, so the 0 in each row only fills the argument column. The empty-list
// row expects the prompt alone, which means add_end must not go through node_count there.
TEST(CsllInsert, AddEndLinksTheNewNodeToTheHead) {
    check_table(without_arg(add_end), {{"empty list", {}, 0, kPrompt, {kNew}},
                                       {"one node", {1}, 0, kPrompt, {1, kNew}},
                                       {"two nodes", {1, 2}, 0, kPrompt, {1, 2, kNew}}});
}

// The empty-list rows follow the short-circuit tests of insert_n_pos. For pos 1, 0 < 1 leads to a
// second count, 1 equals 0 + 1 so nothing is refused, and the append test counts a third time. For
// pos 2 the second count already settles the refusal. For pos 0, 0 < 0 is false, so the second
// count is skipped and pos < 1 refuses after one.
TEST(CsllInsert, AtPosition) {
    check_table(with_arg(insert_n_pos),
                {{"empty list, pos 1: three counts", {}, 1, E + E + E + kPrompt, {kNew}},
                 {"empty list, pos 2: two counts", {}, 2, E + E + kSorryPosWrong, {}},
                 {"empty list, pos 0", {}, 0, E + kSorryPosWrong, {}},
                 {"one node, pos 2 appends", {1}, 2, kPrompt, {1, kNew}},
                 {"pos 1: new head", abc, 1, kPrompt, {kNew, 1, 2, 3}},
                 {"pos 2", abc, 2, kPrompt, {1, kNew, 2, 3}},
                 {"pos 3", abc, 3, kPrompt, {1, 2, kNew, 3}},
                 {"pos count + 1 appends", abc, 4, kPrompt, {1, 2, 3, kNew}},
                 {"pos count + 2", abc, 5, kSorryPosWrong, abc},
                 {"pos 0", abc, 0, kSorryPosWrong, abc},
                 {"negative pos", abc, -2, kSorryPosWrong, abc}});
}

// On an empty list pos 1 fails the first test after one count, while pos 0 and -2 pass it and need
// the second: 0 matches the count and appends, -2 matches nothing and is refused for want of a
// head. With nodes present, 0 and -4 both resolve to the head, so the new node lands second.
TEST(CsllInsert, AfterPosition) {
    check_table(with_arg(insert_after_n_pos),
                {{"empty list, pos 0: two counts", {}, 0, E + E + kPrompt, {kNew}},
                 {"empty list, negative pos", {}, -2, E + E + kSorryPosWrong, {}},
                 {"empty list, pos 1", {}, 1, E + kSorryPosWrong, {}},
                 {"one node, pos 0", {1}, 0, kPrompt, {1, kNew}},
                 {"one node, pos 1 appends", {1}, 1, kPrompt, {1, kNew}},
                 {"pos 1", abc, 1, kPrompt, {1, kNew, 2, 3}},
                 {"pos 2", abc, 2, kPrompt, {1, 2, kNew, 3}},
                 {"pos count appends", abc, 3, kPrompt, {1, 2, 3, kNew}},
                 {"pos count + 1", abc, 4, kSorryPosWrong, abc},
                 {"pos 0: after the head", abc, 0, kPrompt, {1, kNew, 2, 3}},
                 {"negative pos: after the head", abc, -4, kPrompt, {1, kNew, 2, 3}}});
}

// The node goes after position count / 2, rounded down: five nodes give 2, six give 3. One node
// gives 0, which insert_after_n_pos takes as after the head.
TEST(CsllInsert, Middle) {
    check_table(without_arg(insert_middle),
                {{"empty list", {}, 0, E + kEmptyList, {}},
                 {"one node", {1}, 0, kPrompt, {1, kNew}},
                 {"two nodes", {1, 2}, 0, kPrompt, {1, kNew, 2}},
                 {"three nodes", abc, 0, kPrompt, {1, kNew, 2, 3}},
                 {"four nodes", abcd, 0, kPrompt, {1, 2, kNew, 3, 4}},
                 {"five nodes", {1, 2, 3, 4, 5}, 0, kPrompt, {1, 2, kNew, 3, 4, 5}},
                 {"six nodes", {1, 2, 3, 4, 5, 6}, 0, kPrompt, {1, 2, 3, kNew, 4, 5, 6}}});
}

// The same count / 2 picks the node to remove, so two and three nodes both give 1 and lose their
// head. One node gives 0, which delete_n_pos refuses, unlike the insertion above.
TEST(CsllDelete, AtMiddle) {
    check_table(without_arg(delete_at_middle),
                {{"empty list", {}, 0, E + kEmptyList, {}},
                 {"one node: position 0", {1}, 0, kPosWrong, {1}},
                 {"two nodes: head goes", {1, 2}, 0, "", {2}},
                 {"three nodes: head goes", abc, 0, "", {2, 3}},
                 {"four nodes", abcd, 0, "", {1, 3, 4}},
                 {"five nodes", {1, 2, 3, 4, 5}, 0, "", {1, 3, 4, 5}},
                 {"six nodes", {1, 2, 3, 4, 5, 6}, 0, "", {1, 2, 4, 5, 6}}});
}

// Every operation is paired with the rule that predicts its result, so a wrong pairing would fail
// even when the ring code is right. Operations with a position or value argument use with_arg, the
// others without_arg.
TEST(CsllModel, RandomSequencesMatchTheModel) {
    const std::vector<NamedOp> ops = {
        {"add_begin", Rule::InsertFront, without_arg(add_begin)},
        {"add_end", Rule::InsertEnd, without_arg(add_end)},
        {"insert_n_pos", Rule::InsertAtPos, with_arg(insert_n_pos)},
        {"insert_befor_n_pos", Rule::InsertBeforePos, with_arg(insert_befor_n_pos)},
        {"insert_after_n_pos", Rule::InsertAfterPos, with_arg(insert_after_n_pos)},
        {"insert_befor_num_pos", Rule::InsertBeforeValue, with_arg(insert_befor_num_pos)},
        {"insert_after_num_pos", Rule::InsertAfterValue, with_arg(insert_after_num_pos)},
        {"insert_middle", Rule::InsertMiddle, without_arg(insert_middle)},
        {"penultinate_node", Rule::InsertPenultimate, without_arg(penultinate_node)},
        {"delete_begin", Rule::DeleteFirst, without_arg(delete_begin)},
        {"delete_end", Rule::DeleteLast, without_arg(delete_end)},
        {"delete_n_pos", Rule::DeleteAtPos, with_arg(delete_n_pos)},
        {"delete_befor_n_pos", Rule::DeleteInner, with_arg(delete_befor_n_pos)},
        {"delete_after_n_pos", Rule::DeleteAfterPos, with_arg(delete_after_n_pos)},
        {"delete_after_num_pos", Rule::DeleteAfterValue, with_arg(delete_after_num_pos)},
        {"delete_befor_num_pos", Rule::DeleteBeforeValue, with_arg(delete_befor_num_pos)},
        {"delete_at_middle", Rule::DeleteMiddle, without_arg(delete_at_middle)},
        {"delete_penultinate_node", Rule::DeletePenultimate, without_arg(delete_penultinate_node)},
    };
    // Fixed seeds make a failing sequence repeatable.
    for (unsigned seed : {1u, 2u, 3u})
        random_sequence(ops, seed, 1000);
}

} // namespace
