// The two operations delivered alone as position-independent modules behave
// as they do inside libsll, taking their sister operations from it.
#include "sll_fixture.h"

using namespace sll_fixture;

TEST(PenultimateModule, InsertsBeforeTheLastNode) {
    struct Row {
        std::vector<int> before;
        std::string out;
        std::vector<int> after;
    };
    // The typed 9 becomes the new node's value. A single node gets it in front, so {1} becomes {9,
    // 1}; an empty list prints its message with no prompt and stays empty.
    for (const Row &row : {Row{{}, "\nLinked List Is Empty\n", {}}, Row{{1}, prompt, {9, 1}},
                           Row{{1, 2, 3}, prompt, {1, 2, 9, 3}}}) {
        List list(row.before);
        const Call result = call(
            list, [](node *h) { return penultimate_node(h); }, "9");
        EXPECT_EQ(result.out, row.out);
        EXPECT_EQ(list.values(), row.after);
    }
}

TEST(DeleteAtMiddleModule, RemovesTheNodeAtHalfTheCount) {
    struct Row {
        std::vector<int> before;
        std::string out;
        std::vector<int> after;
    };
    // The expected position is count / 2, counted from 1: 5 / 2 = 2 removes the second node, 2 / 2
    // = 1 removes the head, and 1 / 2 = 0 is refused with the list unchanged.
    for (const Row &row : {Row{{}, std::string(empty_count) + "\nList Is Empty", {}},
                           Row{{1}, "\nYour Position Is wrong", {1}}, Row{{1, 2}, "", {2}},
                           Row{{1, 2, 3, 4, 5}, "", {1, 3, 4, 5}}}) {
        List list(row.before);
        const Call result = call(list, [](node *h) { return delete_at_middle(h); });
        EXPECT_EQ(result.out, row.out);
        EXPECT_EQ(list.values(), row.after);
    }
}
