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

Op with_arg(s_list *(*fn)(s_list *, int)) {
    return fn;
}
Op without_arg(s_list *(*fn)(s_list *)) {
    return [fn](s_list *head, int) { return fn(head); };
}

const Values abc = {1, 2, 3};
const Values abcd = {1, 2, 3, 4};

// ---- queries and the node factory ------------------------------------------------

TEST(RingQueries, NodeCountCountsTheRingAndReportsEmpty) {
    const struct {
        Values ring;
        int count;
        std::string out;
    } cases[] = {{{}, 0, kCountEmpty}, {{1}, 1, ""}, {{1, 2}, 2, ""}, {abc, 3, ""}};
    for (const auto &c : cases) {
        s_list *head = build(c.ring);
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
        Walk w = walk(head);
        EXPECT_EQ(getlast_node(head), w.nodes.back());
        release(head);
    }
}

TEST(RingQueries, ReturnPosNodeWalksAroundTheRing) {
    s_list *head = build(abc);
    Walk w = walk(head);
    const struct {
        int pos;
        int index;
    } cases[] = {{-5, 0}, {0, 0}, {1, 0}, {2, 1}, {3, 2}, {4, 0}, {5, 1}, {7, 0}};
    for (const auto &c : cases)
        EXPECT_EQ(return_pos_node(head, c.pos), w.nodes[c.index]) << "pos " << c.pos;
    release(head);
    for (int pos : {-1, 0, 1, 2, 5})
        EXPECT_EQ(return_pos_node(nullptr, pos), nullptr) << "empty list, pos " << pos;
}

TEST(RingQueries, CreateNodePromptsReadsAndLeavesNextNull) {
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
        harness::StdinFeed feed(c.input);
        s_list *node = nullptr;
        EXPECT_EQ(harness::capture([&] { node = create_node(); }).out, kPrompt);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->data, c.data);
        EXPECT_EQ(node->next, nullptr);
        EXPECT_EQ(feed.leftover(), c.leftover);
        std::free(node);
    }
}

TEST(RingQueries, CreateNodeReadsTheValueEvenWhenMemoryRunsOut) {
    harness::StdinFeed feed("12 13");
    s_list *node = reinterpret_cast<s_list *>(&node);
    auto out = harness::capture([&] {
        harness::AllocFailure failing;
        node = create_node();
    });
    EXPECT_EQ(out.out, kPrompt + kMallocFailed);
    EXPECT_EQ(node, nullptr);
    EXPECT_EQ(feed.leftover(), " 13");
}

// ---- insertions -----------------------------------------------------------------

TEST(RingInsert, BeforeValue) {
    check_table(with_arg(edition::insert_before_value),
                {{"empty list", {}, 1, kNumberMissing, {}},
                 {"one node, its value", {1}, 1, kPrompt, {kNew, 1}},
                 {"head's value: new head", abc, 1, kPrompt, {kNew, 1, 2, 3}},
                 {"second node", abc, 2, kPrompt, {1, kNew, 2, 3}},
                 {"last node", abc, 3, kPrompt, {1, 2, kNew, 3}},
                 {"value held twice: nearer the head", {1, 2, 2}, 2, kPrompt, {1, kNew, 2, 2}},
                 {"head and later hold it", {2, 1, 2}, 2, kPrompt, {kNew, 2, 1, 2}},
                 {"absent: one message, one lap", abcd, 7, kNumberMissing, abcd}});
}

TEST(RingInsert, AfterValue) {
    check_table(with_arg(edition::insert_after_value),
                {{"empty list", {}, 1, kNumberMissing, {}},
                 {"one node", {1}, 1, kPrompt, {1, kNew}},
                 {"head", abc, 1, kPrompt, {1, kNew, 2, 3}},
                 {"last node: new last node", abc, 3, kPrompt, {1, 2, 3, kNew}},
                 {"value held twice", {1, 2, 1}, 1, kPrompt, {1, kNew, 2, 1}},
                 {"absent", abc, 7, kNumberMissing, abc}});
}

TEST(RingInsert, Penultimate) {
    check_table(without_arg(edition::insert_penultimate),
                {{"empty list", {}, 0, kPenultimateEmpty, {}},
                 {"one node: goes in front", {1}, 0, kPrompt, {kNew, 1}},
                 {"two nodes", {1, 2}, 0, kPrompt, {1, kNew, 2}},
                 {"three nodes", abc, 0, kPrompt, {1, 2, kNew, 3}},
                 {"four nodes", abcd, 0, kPrompt, {1, 2, 3, kNew, 4}}});
}

TEST(RingInsert, BeforePosition) {
    check_table(with_arg(edition::insert_before_pos),
                {{"empty list, pos 1", {}, 1, kCountEmpty + kBeforePosWrong, {}},
                 {"empty list, pos 0", {}, 0, kCountEmpty + kBeforePosWrong, {}},
                 {"one node, pos 1", {1}, 1, kPrompt, {kNew, 1}},
                 {"one node, pos 2", {1}, 2, kBeforePosWrong, {1}},
                 {"pos 1: new head", abc, 1, kPrompt, {kNew, 1, 2, 3}},
                 {"pos 2", abc, 2, kPrompt, {1, kNew, 2, 3}},
                 {"pos 3", abc, 3, kPrompt, {1, 2, kNew, 3}},
                 {"pos count + 1", abc, 4, kBeforePosWrong, abc},
                 {"pos 0", abc, 0, kBeforePosWrong, abc},
                 {"negative pos", abc, -3, kBeforePosWrong, abc}});
}

TEST(RingInsert, FrontLinksTheLastNodeToTheNewHead) {
    check_table(without_arg(edition::insert_front),
                {{"empty list", {}, 0, kPrompt, {kNew}},
                 {"one node", {1}, 0, kPrompt, {kNew, 1}},
                 {"three nodes", abc, 0, kPrompt, {kNew, 1, 2, 3}}});
}

// ---- deletions --------------------------------------------------------------------

TEST(RingDelete, Begin) {
    check_table(without_arg(delete_begin), {{"empty list", {}, 0, kEmptyList, {}},
                                            {"one node", {1}, 0, "", {}},
                                            {"two nodes", {1, 2}, 0, "", {2}},
                                            {"three nodes", abc, 0, "", {2, 3}}});
}

TEST(RingDelete, End) {
    check_table(without_arg(delete_end), {{"empty list", {}, 0, kEndEmpty, {}},
                                          {"one node", {1}, 0, "", {}},
                                          {"two nodes", {1, 2}, 0, "", {1}},
                                          {"three nodes", abc, 0, "", {1, 2}}});
}

TEST(RingDelete, AtPosition) {
    check_table(with_arg(delete_n_pos), {{"empty list", {}, 1, kEmptyForDeletion, {}},
                                         {"one node, pos 1", {1}, 1, "", {}},
                                         {"one node, pos 2", {1}, 2, kPosWrong, {1}},
                                         {"pos 1: new head", abcd, 1, "", {2, 3, 4}},
                                         {"pos 2", abcd, 2, "", {1, 3, 4}},
                                         {"pos 3", abcd, 3, "", {1, 2, 4}},
                                         {"pos count: last node", abcd, 4, "", {1, 2, 3}},
                                         {"pos count + 1", abcd, 5, kPosWrong, abcd},
                                         {"pos 0", abcd, 0, kPosWrong, abcd},
                                         {"negative pos", abcd, -1, kPosWrong, abcd}});
}

TEST(RingDelete, InnerPosition) {
    check_table(with_arg(edition::delete_inner),
                {{"empty list", {}, 2, kEmptyForDeletion, {}},
                 {"one node", {1}, 1, kPosWrong, {1}},
                 {"two nodes, pos 1", {1, 2}, 1, kPosWrong, {1, 2}},
                 {"three nodes, pos 2", abc, 2, "", {1, 3}},
                 {"pos 1 is refused", abcd, 1, kPosWrong, abcd},
                 {"pos 2", abcd, 2, "", {1, 3, 4}},
                 {"pos 3", abcd, 3, "", {1, 2, 4}},
                 {"pos count", abcd, 4, kPosWrong, abcd},
                 {"pos 0", abcd, 0, kPosWrong, abcd}});
}

TEST(RingDelete, AfterPosition) {
    check_table(with_arg(delete_after_n_pos), {{"empty list", {}, 1, kEmptyForDeletion, {}},
                                               {"one node", {1}, 1, kPosWrong, {1}},
                                               {"two nodes, pos 1", {1, 2}, 1, "", {1}},
                                               {"pos 1", abc, 1, "", {1, 3}},
                                               {"pos 2: last node", abc, 2, "", {1, 2}},
                                               {"pos count", abc, 3, kPosWrong, abc},
                                               {"pos 0", abc, 0, kPosWrong, abc}});
}

TEST(RingDelete, AfterValue) {
    check_table(with_arg(delete_after_num_pos),
                {{"empty list", {}, 1, kEmptyForDeletion, {}},
                 {"one node holds it", {1}, 1, kInLastNode, {1}},
                 {"head", abc, 1, "", {1, 3}},
                 {"second node: last node goes", abc, 2, "", {1, 2}},
                 {"last node", abc, 3, kInLastNode, abc},
                 {"first of two matches", {1, 2, 1}, 1, "", {1, 1}},
                 {"absent: one message", abc, 7, kNumberNotFound, abc}});
}

TEST(RingDelete, BeforeValue) {
    check_table(with_arg(edition::delete_before_value),
                {{"empty list", {}, 1, kEmptyForDeletion, {}},
                 {"one node holds it: emptied", {1}, 1, "", {}},
                 {"one node, absent", {1}, 2, kNumberNotFound, {1}},
                 {"two nodes, head's value: last goes", {1, 2}, 1, "", {1}},
                 {"two nodes, second's value: head goes", {1, 2}, 2, "", {2}},
                 {"last node's value", abc, 3, "", {1, 3}},
                 {"head's value: last goes", abc, 1, "", {1, 2}},
                 {"second's value: head goes", abc, 2, "", {2, 3}},
                 {"head's value examined last", {2, 1, 2}, 2, "", {2, 2}},
                 {"absent: one message", abc, 7, kNumberNotFound, abc}});
}

TEST(RingDelete, Penultimate) {
    check_table(without_arg(edition::delete_penultimate),
                {{"empty list", {}, 0, kPenultimateEmpty, {}},
                 {"one node stays", {1}, 0, "", {1}},
                 {"two nodes: head goes", {1, 2}, 0, "", {2}},
                 {"three nodes", abc, 0, "", {1, 3}},
                 {"four nodes", abcd, 0, "", {1, 2, 4}}});
}

} // namespace
