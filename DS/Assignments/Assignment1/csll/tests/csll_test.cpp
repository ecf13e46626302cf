// The csll ring: csll_other, csll_insert and csll_delete linked together.
#include <sll.h>

namespace edition {
constexpr auto insert_front = add_begin;
constexpr auto insert_before_value = insert_befor_num_pos;
constexpr auto insert_after_value = insert_after_num_pos;
constexpr auto insert_penultimate = penultinate_node;
constexpr auto insert_before_pos = insert_befor_n_pos;
constexpr auto delete_inner = delete_befor_n_pos;
constexpr auto delete_before_value = delete_befor_num_pos;
constexpr auto delete_penultimate = delete_penultinate_node;
} // namespace edition

#include <ring_shared_tests.h>

namespace {

TEST(CsllInsert, AddEndLinksTheNewNodeToTheHead) {
    check_table(without_arg(add_end), {{"empty list", {}, 0, prompt, {typed_value}},
                                       {"one node", {1}, 0, prompt, {1, typed_value}},
                                       {"two nodes", {1, 2}, 0, prompt, {1, 2, typed_value}}});
}

TEST(CsllInsert, AtPosition) {
    check_table(
        with_arg(insert_n_pos),
        {{"empty list, pos 1: three counts",
          {},
          1,
          count_empty + count_empty + count_empty + prompt,
          {typed_value}},
         {"empty list, pos 2: two counts", {}, 2, count_empty + count_empty + sorry_pos_wrong, {}},
         {"empty list, pos 0", {}, 0, count_empty + sorry_pos_wrong, {}},
         {"one node, pos 2 appends", {1}, 2, prompt, {1, typed_value}},
         {"pos 1: new head", abc, 1, prompt, {typed_value, 1, 2, 3}},
         {"pos 2", abc, 2, prompt, {1, typed_value, 2, 3}},
         {"pos 3", abc, 3, prompt, {1, 2, typed_value, 3}},
         {"pos count + 1 appends", abc, 4, prompt, {1, 2, 3, typed_value}},
         {"pos count + 2", abc, 5, sorry_pos_wrong, abc},
         {"pos 0", abc, 0, sorry_pos_wrong, abc},
         {"negative pos", abc, -2, sorry_pos_wrong, abc}});
}

TEST(CsllInsert, AfterPosition) {
    check_table(
        with_arg(insert_after_n_pos),
        {{"empty list, pos 0: two counts",
          {},
          0,
          count_empty + count_empty + prompt,
          {typed_value}},
         {"empty list, negative pos", {}, -2, count_empty + count_empty + sorry_pos_wrong, {}},
         {"empty list, pos 1", {}, 1, count_empty + sorry_pos_wrong, {}},
         {"one node, pos 0", {1}, 0, prompt, {1, typed_value}},
         {"one node, pos 1 appends", {1}, 1, prompt, {1, typed_value}},
         {"pos 1", abc, 1, prompt, {1, typed_value, 2, 3}},
         {"pos 2", abc, 2, prompt, {1, 2, typed_value, 3}},
         {"pos count appends", abc, 3, prompt, {1, 2, 3, typed_value}},
         {"pos count + 1", abc, 4, sorry_pos_wrong, abc},
         {"pos 0: after the head", abc, 0, prompt, {1, typed_value, 2, 3}},
         {"negative pos: after the head", abc, -4, prompt, {1, typed_value, 2, 3}}});
}

TEST(CsllInsert, Middle) {
    check_table(without_arg(insert_middle),
                {{"empty list", {}, 0, count_empty + empty_list, {}},
                 {"one node", {1}, 0, prompt, {1, typed_value}},
                 {"two nodes", {1, 2}, 0, prompt, {1, typed_value, 2}},
                 {"three nodes", abc, 0, prompt, {1, typed_value, 2, 3}},
                 {"four nodes", abcd, 0, prompt, {1, 2, typed_value, 3, 4}},
                 {"five nodes", {1, 2, 3, 4, 5}, 0, prompt, {1, 2, typed_value, 3, 4, 5}},
                 {"six nodes", {1, 2, 3, 4, 5, 6}, 0, prompt, {1, 2, 3, typed_value, 4, 5, 6}}});
}

TEST(CsllDelete, AtMiddle) {
    check_table(without_arg(delete_at_middle),
                {{"empty list", {}, 0, count_empty + empty_list, {}},
                 {"one node: position 0", {1}, 0, pos_wrong, {1}},
                 {"two nodes: head goes", {1, 2}, 0, "", {2}},
                 {"three nodes: head goes", abc, 0, "", {2, 3}},
                 {"four nodes", abcd, 0, "", {1, 3, 4}},
                 {"five nodes", {1, 2, 3, 4, 5}, 0, "", {1, 3, 4, 5}},
                 {"six nodes", {1, 2, 3, 4, 5, 6}, 0, "", {1, 2, 4, 5, 6}}});
}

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
    for (unsigned seed : {1u, 2u, 3u})
        random_sequence(ops, seed, 1000);
}

} // namespace
