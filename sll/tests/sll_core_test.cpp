// The core of libsll: the node factory, counting, lookups and printing.
#include "sll_fixture.h"

using namespace sll_fixture;

// Counts the same list twice, so a message printed only on the first call for an empty list would
// be caught.
TEST(NodeCount, CountsNodesAndReportsTheEmptyListEveryTime) {
    struct Row {
        std::vector<int> values;
        int count;
        const char *out;
    };
    for (const Row &row :
         {Row{{}, 0, "Linked List is empty"}, Row{{5}, 1, ""}, Row{{1, 2, 3}, 3, ""}}) {
        List list(row.values);
        auto first = harness::capture_result([&] { return node_count(list.head); });
        auto second = harness::capture_result([&] { return node_count(list.head); });
        EXPECT_EQ(first.value, row.count);
        EXPECT_EQ(first.output.out, row.out);
        EXPECT_EQ(second.output.out, row.out) << "message on every call";
    }
}

TEST(DisplayList, PrintsEachValueWithABlankAndNoNewline) {
    struct Row {
        std::vector<int> values;
        const char *out;
    };
    // The empty list prints its message without the "\n\nData::" heading, and the last value is
    // followed by a blank too. The smallest int is written as -2147483647 - 1 because 2147483648
    // does not fit in an int.
    for (const Row &row : {Row{{}, "Linked List is empty"}, Row{{5}, "\n\nData::5 "},
                           Row{{7, -2, 10}, "\n\nData::7 -2 10 "},
                           Row{{-2147483647 - 1}, "\n\nData::-2147483648 "}}) {
        List list(row.values);
        EXPECT_EQ(harness::capture([&] { display_list(list.head); }).out, row.out);
        // Printing must leave the list as it was.
        EXPECT_EQ(list.values(), row.values);
    }
}

TEST(ReturnPosNode, FindsPositionsAndGivesTheHeadForOneOrLess) {
    List list({10, 20, 30});
    // Results are compared by node address, so a copy holding the same value would not pass.
    const auto nodes = list.nodes();
    struct Row {
        int pos;
        node *expected;
    };
    // On three nodes, -5, 0 and 1 all give the first node, 4 is the first position past the end,
    // and both 4 and 1000 give null without printing anything.
    for (const Row &row : {Row{-5, nodes[0]}, Row{0, nodes[0]}, Row{1, nodes[0]}, Row{2, nodes[1]},
                           Row{3, nodes[2]}, Row{4, nullptr}, Row{1000, nullptr}}) {
        auto got = harness::capture_result([&] { return return_pos_node(list.head, row.pos); });
        EXPECT_EQ(got.value, row.expected) << "position " << row.pos;
        EXPECT_EQ(got.output.out, "");
    }
    // Position 1 gives the head, which is null in an empty list.
    List empty;
    EXPECT_EQ(return_pos_node(empty.head, 1), nullptr);
}

TEST(GetlastNode, GivesTheLastNodeOrNullForTheEmptyList) {
    // With a single node the last node is the head itself.
    List one({4}), three({1, 2, 3}), empty;
    EXPECT_EQ(getlast_node(one.head), one.head);
    EXPECT_EQ(getlast_node(three.head), three.nodes().back());
    EXPECT_EQ(getlast_node(empty.head), nullptr);
}

TEST(CreateNode, PromptsReadsAndLeavesUnreadableInput) {
    struct Row {
        const char *input;
        int value;
        const char *leftover;
    };
    // Reading skips leading blanks and stops after the number, so "  3 4" stores 3 and leaves "
    // 4". When no number can be read, as with "x" or empty input, the node is still made, with
    // data 0, and the "x" stays unread.
    for (const Row &row : {Row{"12", 12, ""}, Row{"-7\n", -7, "\n"}, Row{"x", 0, "x"},
                           Row{"  3 4", 3, " 4"}, Row{"", 0, ""}}) {
        harness::StdinFeed feed(row.input);
        auto made = harness::capture_result([] { return create_node(); });
        ASSERT_NE(made.value, nullptr);
        EXPECT_EQ(made.output.out, prompt);
        EXPECT_EQ(made.value->data, row.value) << "input '" << row.input << "'";
        EXPECT_EQ(made.value->next, nullptr);
        EXPECT_EQ(feed.leftover(), row.leftover);
        // This node belongs to no `List`, so the test releases it itself.
        std::free(made.value);
    }
}

// The prompt comes first, then the failure message, and the 12 is read although there is no node
// to hold it. Only " rest" remains, so the next read does not pick up the refused value.
TEST(CreateNode, FailedAllocationStillConsumesTheValue) {
    harness::StdinFeed feed("12 rest");
    auto made = harness::capture_result([] {
        // Lives only inside the lambda, so the failure ends before the checks below build their
        // strings.
        harness::AllocFailure failure;
        return create_node();
    });
    EXPECT_EQ(made.value, nullptr);
    EXPECT_EQ(made.output.out, std::string(prompt) + malloc_failed);
    EXPECT_EQ(feed.leftover(), " rest");
}

// Runs a separate program and compares its whole output. Three prompts take 1, 2 and 3; the fourth
// takes 4, which lands after the first node. A refused position leaves the list alone, the first
// node then goes, giving 4 2 3, and a number that is not found leaves the count at 3.
TEST(CInterface, ALearnersCProgramUsesTheLibrary) {
    auto result = harness::run(C_USER, {}, "1 2 3 4\n");
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "\nEnter The Data:\nEnter The Data:\nEnter The Data:"
                          "\n\nData::1 2 3 "
                          "\nEnter The Data:"
                          "\n\nData::1 4 2 3 "
                          "\nSorry Your Given position Is Wrong.....\n"
                          "\n\nData::4 2 3 "
                          "\nNumber is Not Found In Linked List\n"
                          "\ncount 3\n");
}
