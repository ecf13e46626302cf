// Cases that both editions of the ring must pass alike. The including test
// program names its edition's operations in namespace `edition` first:
//   insert_front, insert_before_value, insert_after_value, insert_penultimate,
//   insert_before_pos, delete_inner, delete_before_value, delete_penultimate.
// The operations both editions call alike (create_node, node_count,
// getlast_node, return_pos_node, delete_begin, delete_end, delete_n_pos,
// delete_after_n_pos, delete_after_num_pos) are called by name.
#pragma once

#include "ring_testkit.h"

namespace {

using namespace ringtest;

// The function pointer becomes an Op as it stands, so a row's arg reaches the operation unchanged
// as its position or value.
Op with_arg(s_list *(*fn)(s_list *, int)) {
    return fn;
}
// Gives a head-only operation the two-parameter signature that check_table calls. The row's arg is
// dropped, so the 0 in those rows has no effect.
Op without_arg(s_list *(*fn)(s_list *)) {
    return [fn](s_list *head, int) { return fn(head); };
}

// Each value equals its position, so in rows built on these rings a num and a pos of 2 both mean
// the second node.
const Values abc = {1, 2, 3};
const Values abcd = {1, 2, 3, 4};

// ---- queries and the node factory ------------------------------------------------

TEST(RingQueries, NodeCountCountsTheRingAndReportsEmpty) {
    const struct {
        Values ring;
        int count;
        std::string out;
    } cases[] = {{{}, 0, count_empty}, {{1}, 1, ""}, {{1, 2}, 2, ""}, {abc, 3, ""}};
    for (const auto &c : cases) {
        s_list *head = build(c.ring);
        // No ring can have -1 nodes, so a result that was never assigned cannot pass for a count.
        int got = -1;
        EXPECT_EQ(harness::capture([&] { got = node_count(head); }).out, c.out);
        EXPECT_EQ(got, c.count);
        release(head);
    }
}

TEST(RingQueries, GetlastNodeIsTheNodeBeforeTheHead) {
    EXPECT_EQ(getlast_node(nullptr), nullptr);
    for (const Values &ring : {Values{1}, Values{1, 2}, abcd}) {
        s_list *head = build(ring);
        // walk follows the links itself and stops at the node whose next is the head, so its last
        // entry is an independent answer. The comparison is by address, not by value.
        Walk w = walk(head);
        EXPECT_EQ(getlast_node(head), w.nodes.back());
        release(head);
    }
}

TEST(RingQueries, ReturnPosNodeWalksAroundTheRing) {
    s_list *head = build(abc);
    Walk w = walk(head);
    // index counts from 0 in walk order. Positions of 1 or less stay on the head and larger ones
    // wrap: pos 7 takes six steps, two full laps of three nodes, and ends at index 0.
    const struct {
        int pos;
        int index;
    } cases[] = {{-5, 0}, {0, 0}, {1, 0}, {2, 1}, {3, 2}, {4, 0}, {5, 1}, {7, 0}};
    for (const auto &c : cases)
        EXPECT_EQ(return_pos_node(head, c.pos), w.nodes[c.index]) << "pos " << c.pos;
    release(head);
    // An empty list has no link to follow, so even positions that would need steps must give null.
    for (int pos : {-1, 0, 1, 2, 5})
        EXPECT_EQ(return_pos_node(nullptr, pos), nullptr) << "empty list, pos " << pos;
}

TEST(RingQueries, CreateNodePromptsReadsAndLeavesNextNull) {
    // leftover shows how far the read went. "-7 5" stops at the blank and leaves " 5"; "x1"
    // matches no number, so both characters remain and data is 0. End of input also gives 0.
    const struct {
        const char *name;
        std::string input;
        int data;
        std::string leftover;
    } cases[] = {{"number", "12", 12, ""},
                 {"negative, rest unread", "-7 5", -7, " 5"},
                 {"blanks before the number", "  \n 42\n", 42, "\n"},
                 {"letter stays unread", "x1", 0, "x1"},
                 {"end of input", "", 0, ""}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The feed must be in place before create_node reads, and must outlive the call so that
        // leftover can be asked afterwards.
        harness::StdinFeed feed(c.input);
        s_list *node = nullptr;
        EXPECT_EQ(harness::capture([&] { node = create_node(); }).out, prompt);
        // ASSERT rather than EXPECT, because the next checks dereference node.
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->data, c.data);
        EXPECT_EQ(node->next, nullptr);
        EXPECT_EQ(feed.leftover(), c.leftover);
        std::free(node);
    }
}

TEST(RingQueries, CreateNodeReadsTheValueEvenWhenMemoryRunsOut) {
    harness::StdinFeed feed("12 13");
    // Starts as a non-null address that is never dereferenced, so the null check below passes only
    // if create_node really returned null.
    s_list *node = reinterpret_cast<s_list *>(&node);
    auto out = harness::capture([&] {
        // Declared inside the lambda, so it is destroyed before the checks below run.
        harness::AllocFailure failing;
        node = create_node();
    });
    // The prompt comes before the failure message, and 12 is gone from the input: the value is
    // read first, then memory is requested.
    EXPECT_EQ(out.out, prompt + malloc_failed);
    EXPECT_EQ(node, nullptr);
    EXPECT_EQ(feed.leftover(), " 13");
}

// ---- insertions -----------------------------------------------------------------

TEST(RingInsert, BeforeValue) {
    // Before the head is also after the last node, so the links alone cannot tell the two apart;
    // the returned head decides. In {2, 1, 2} the first 2 is the head, so the new node must be
    // returned as head.
    check_table(
        with_arg(edition::insert_before_value),
        {{"empty list", {}, 1, number_missing, {}},
         {"one node, its value", {1}, 1, prompt, {typed_value, 1}},
         {"head's value: new head", abc, 1, prompt, {typed_value, 1, 2, 3}},
         {"second node", abc, 2, prompt, {1, typed_value, 2, 3}},
         {"last node", abc, 3, prompt, {1, 2, typed_value, 3}},
         {"value held twice: nearer the head", {1, 2, 2}, 2, prompt, {1, typed_value, 2, 2}},
         {"head and later hold it", {2, 1, 2}, 2, prompt, {typed_value, 2, 1, 2}},
         {"absent: one message, one lap", abcd, 7, number_missing, abcd}});
}

TEST(RingInsert, AfterValue) {
    // After the last node the new node sits in front of the head, yet the old head must be
    // returned: {1, 2, 3, 9}, not {9, 1, 2, 3}.
    check_table(with_arg(edition::insert_after_value),
                {{"empty list", {}, 1, number_missing, {}},
                 {"one node", {1}, 1, prompt, {1, typed_value}},
                 {"head", abc, 1, prompt, {1, typed_value, 2, 3}},
                 {"last node: new last node", abc, 3, prompt, {1, 2, 3, typed_value}},
                 {"value held twice", {1, 2, 1}, 1, prompt, {1, typed_value, 2, 1}},
                 {"absent", abc, 7, number_missing, abc}});
}

TEST(RingInsert, Penultimate) {
    // A one-node ring has no place between two nodes, so the new node becomes the head. With two
    // nodes it follows position 2 - 1 = 1, giving {1, 9, 2}.
    check_table(without_arg(edition::insert_penultimate),
                {{"empty list", {}, 0, penultimate_empty, {}},
                 {"one node: goes in front", {1}, 0, prompt, {typed_value, 1}},
                 {"two nodes", {1, 2}, 0, prompt, {1, typed_value, 2}},
                 {"three nodes", abc, 0, prompt, {1, 2, typed_value, 3}},
                 {"four nodes", abcd, 0, prompt, {1, 2, 3, typed_value, 4}}});
}

TEST(RingInsert, BeforePosition) {
    // On an empty list two texts appear in this order, because node_count prints its own before
    // the position is refused. Position count + 1 is refused too: this operation never appends.
    check_table(with_arg(edition::insert_before_pos),
                {{"empty list, pos 1", {}, 1, count_empty + before_pos_wrong, {}},
                 {"empty list, pos 0", {}, 0, count_empty + before_pos_wrong, {}},
                 {"one node, pos 1", {1}, 1, prompt, {typed_value, 1}},
                 {"one node, pos 2", {1}, 2, before_pos_wrong, {1}},
                 {"pos 1: new head", abc, 1, prompt, {typed_value, 1, 2, 3}},
                 {"pos 2", abc, 2, prompt, {1, typed_value, 2, 3}},
                 {"pos 3", abc, 3, prompt, {1, 2, typed_value, 3}},
                 {"pos count + 1", abc, 4, before_pos_wrong, abc},
                 {"pos 0", abc, 0, before_pos_wrong, abc},
                 {"negative pos", abc, -3, before_pos_wrong, abc}});
}

TEST(RingInsert, FrontLinksTheLastNodeToTheNewHead) {
    // The first node must link to itself. In a longer ring, a last node still pointing at the old
    // head would make walk report a cycle short of the head.
    check_table(without_arg(edition::insert_front),
                {{"empty list", {}, 0, prompt, {typed_value}},
                 {"one node", {1}, 0, prompt, {typed_value, 1}},
                 {"three nodes", abc, 0, prompt, {typed_value, 1, 2, 3}}});
}

// ---- deletions --------------------------------------------------------------------

TEST(RingDelete, Begin) {
    // As in the other deletion tables, no expected output holds the prompt, so the typed 9 must
    // stay unread and check_table makes no second pass with allocation refused.
    check_table(without_arg(delete_begin), delete_begin_cases);
}

TEST(RingDelete, End) {
    // Removing the only node must return null. With two nodes, the one that stays must link to
    // itself.
    check_table(without_arg(delete_end), {{"empty list", {}, 0, end_empty, {}},
                                          {"one node", {1}, 0, "", {}},
                                          {"two nodes", {1, 2}, 0, "", {1}},
                                          {"three nodes", abc, 0, "", {1, 2}}});
}

TEST(RingDelete, AtPosition) {
    // Emptiness is tested before the range, so position 1 of an empty list gives the empty text.
    // Position 5 of four nodes must be refused explicitly, since a walk around the ring would wrap
    // to the head.
    check_table(with_arg(delete_n_pos), {{"empty list", {}, 1, empty_for_deletion, {}},
                                         {"one node, pos 1", {1}, 1, "", {}},
                                         {"one node, pos 2", {1}, 2, pos_wrong, {1}},
                                         {"pos 1: new head", abcd, 1, "", {2, 3, 4}},
                                         {"pos 2", abcd, 2, "", {1, 3, 4}},
                                         {"pos 3", abcd, 3, "", {1, 2, 4}},
                                         {"pos count: last node", abcd, 4, "", {1, 2, 3}},
                                         {"pos count + 1", abcd, 5, pos_wrong, abcd},
                                         {"pos 0", abcd, 0, pos_wrong, abcd},
                                         {"negative pos", abcd, -1, pos_wrong, abcd}});
}

TEST(RingDelete, InnerPosition) {
    // Only positions 2 to count - 1 are accepted, so rings of one or two nodes have no valid
    // position and three nodes have just position 2.
    check_table(with_arg(edition::delete_inner),
                {{"empty list", {}, 2, empty_for_deletion, {}},
                 {"one node", {1}, 1, pos_wrong, {1}},
                 {"two nodes, pos 1", {1, 2}, 1, pos_wrong, {1, 2}},
                 {"three nodes, pos 2", abc, 2, "", {1, 3}},
                 {"pos 1 is refused", abcd, 1, pos_wrong, abcd},
                 {"pos 2", abcd, 2, "", {1, 3, 4}},
                 {"pos 3", abcd, 3, "", {1, 2, 4}},
                 {"pos count", abcd, 4, pos_wrong, abcd},
                 {"pos 0", abcd, 0, pos_wrong, abcd}});
}

TEST(RingDelete, AfterPosition) {
    // The node removed is at pos + 1, so pos ends at count - 1; at count the successor would be
    // the head. Position 2 of three removes the last node, and node 2 must then link to the head.
    check_table(with_arg(delete_after_n_pos), {{"empty list", {}, 1, empty_for_deletion, {}},
                                               {"one node", {1}, 1, pos_wrong, {1}},
                                               {"two nodes, pos 1", {1, 2}, 1, "", {1}},
                                               {"pos 1", abc, 1, "", {1, 3}},
                                               {"pos 2: last node", abc, 2, "", {1, 2}},
                                               {"pos count", abc, 3, pos_wrong, abc},
                                               {"pos 0", abc, 0, pos_wrong, abc}});
}

TEST(RingDelete, AfterValue) {
    // Only the first match counts. In {1, 2, 1} the head matches and 2 goes; taking the later 1
    // would end in the last-node refusal instead.
    check_table(with_arg(delete_after_num_pos),
                {{"empty list", {}, 1, empty_for_deletion, {}},
                 {"one node holds it", {1}, 1, in_last_node, {1}},
                 {"head", abc, 1, "", {1, 3}},
                 {"second node: last node goes", abc, 2, "", {1, 2}},
                 {"last node", abc, 3, in_last_node, abc},
                 {"first of two matches", {1, 2, 1}, 1, "", {1, 1}},
                 {"absent: one message", abc, 7, number_not_found, abc}});
}

TEST(RingDelete, BeforeValue) {
    // The search starts at position 2 and tests the head last. In {2, 1, 2} position 3 matches
    // first, so the 1 ahead of it goes and {2, 2} remains; testing the head first would have
    // removed the last node and left {2, 1}. A single node is its own predecessor, so a match
    // empties the list.
    check_table(with_arg(edition::delete_before_value),
                {{"empty list", {}, 1, empty_for_deletion, {}},
                 {"one node holds it: emptied", {1}, 1, "", {}},
                 {"one node, absent", {1}, 2, number_not_found, {1}},
                 {"two nodes, head's value: last goes", {1, 2}, 1, "", {1}},
                 {"two nodes, second's value: head goes", {1, 2}, 2, "", {2}},
                 {"last node's value", abc, 3, "", {1, 3}},
                 {"head's value: last goes", abc, 1, "", {1, 2}},
                 {"second's value: head goes", abc, 2, "", {2, 3}},
                 {"head's value examined last", {2, 1, 2}, 2, "", {2, 2}},
                 {"absent: one message", abc, 7, number_not_found, abc}});
}

TEST(RingDelete, Penultimate) {
    // A one-node ring stays as it is and prints nothing, unlike the empty list. With two nodes the
    // second-to-last is the head, so the returned head must change to the node holding 2.
    check_table(without_arg(edition::delete_penultimate),
                {{"empty list", {}, 0, penultimate_empty, {}},
                 {"one node stays", {1}, 0, "", {1}},
                 {"two nodes: head goes", {1, 2}, 0, "", {2}},
                 {"three nodes", abc, 0, "", {1, 3}},
                 {"four nodes", abcd, 0, "", {1, 2, 4}}});
}

} // namespace
