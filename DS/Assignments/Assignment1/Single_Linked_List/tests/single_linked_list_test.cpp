// Pointer-to-head list: the two insertions and their companions, checked
// against the resulting list and the head variable after every call.
#include <climits>
#include <cstdlib>
#include <functional>
#include <random>
#include <vector>

#include <gtest/gtest.h>
#include <harness/harness.h>

#include <single_linked_list.h>

#include "ptrhead_list.h"

namespace {

struct Case {
    const char *name;
    Values before;
    std::function<int(List &)> op;
    int result;
    Values after;
};

constexpr int K = 7; // value of every inserted node

auto at_begining() {
    return [](List &l) { return insert_at_begining(&l.head, K); };
}
auto after_pos(int pos) {
    return [pos](List &l) { return insert_after_n_pos(&l.head, pos, K); };
}

const Values abc = {10, 20, 30};

TEST(PointerToHeadList, Insertions) {
    const std::vector<Case> cases = {
        {"begining of empty", {}, at_begining(), 1, {K}},
        {"begining", abc, at_begining(), 1, {K, 10, 20, 30}},
        {"after 1", abc, after_pos(1), 1, {10, K, 20, 30}},
        {"after 2", abc, after_pos(2), 1, {10, 20, K, 30}},
        {"after the count appends", abc, after_pos(3), 1, {10, 20, 30, K}},
        {"after 0 inserts first", abc, after_pos(0), 1, {K, 10, 20, 30}},
        {"after 0 on empty appends", {}, after_pos(0), 1, {K}},
        {"after 1 on one node appends", {10}, after_pos(1), 1, {10, K}},
        {"after count + 1", abc, after_pos(4), 0, abc},
        {"after 1 on empty", {}, after_pos(1), 0, {}},
        {"after INT_MAX", abc, after_pos(INT_MAX), 0, abc},
        {"after -1", abc, after_pos(-1), 0, abc},
        {"after INT_MIN", abc, after_pos(INT_MIN), 0, abc},
        {"after -1 on empty", {}, after_pos(-1), 0, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        List l(c.before);
        auto [result, output] = harness::capture_result([&] { return c.op(l); });
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(output.out, "");
        EXPECT_EQ(l.values(c.after.size()), c.after);
    }
}

TEST(PointerToHeadList, RefusedPositionsCreateNoNode) {
    for (int pos : {-1, INT_MIN, 4, INT_MAX}) {
        SCOPED_TRACE(pos);
        List l(abc);
        harness::AllocFailure watch; // every malloc would fail: none may be tried
        EXPECT_EQ(insert_after_n_pos(&l.head, pos, K), 0);
        EXPECT_EQ(watch.failed(), 0);
    }
}

TEST(PointerToHeadList, AllocationFailureIsReportedAndChangesNothing) {
    const std::vector<Case> cases = {
        {"begining", abc, at_begining(), 0, abc},
        {"begining of empty", {}, at_begining(), 0, {}},
        {"after 1", abc, after_pos(1), 0, abc},
        {"after 0 handed to insert_at_begining", abc, after_pos(0), 0, abc},
        {"after the count handed to insert_at_end", abc, after_pos(3), 0, abc},
        {"after 0 on empty handed to insert_at_end", {}, after_pos(0), 0, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        List l(c.before);
        int result;
        {
            harness::AllocFailure fail;
            result = c.op(l);
            EXPECT_EQ(fail.failed(), 1);
        }
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(l.values(c.after.size()), c.after);
    }
}

TEST(PointerToHeadList, Companions) {
    node *n = create_node(-4);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->data, -4);
    EXPECT_EQ(n->next, nullptr);
    std::free(n);

    List l;
    EXPECT_EQ(node_count(&l.head), 0);
    EXPECT_EQ(insert_at_end(&l.head, 1), 1);
    EXPECT_EQ(insert_at_end(&l.head, 2), 1);
    EXPECT_EQ(node_count(&l.head), 2);
    EXPECT_EQ(l.values(2), (Values{1, 2}));
}

TEST(PointerToHeadList, LongSequencesAgreeWithModel) {
    std::mt19937 rng(7);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<>(lo, hi)(rng); };
    List l;
    Values model;
    for (int step = 0; step < 2000 && model.size() < 400; ++step) {
        int value = pick(-99, 99), n = static_cast<int>(model.size());
        int got, want;
        if (pick(0, 3) == 0) {
            got = insert_at_begining(&l.head, value);
            model.insert(model.begin(), value), want = 1;
        } else {
            int pos = pick(-2, n + 2);
            got = insert_after_n_pos(&l.head, pos, value);
            want = pos >= 0 && pos <= n;
            if (want)
                model.insert(model.begin() + pos, value);
        }
        ASSERT_EQ(got, want) << "step " << step;
        ASSERT_EQ(l.values(model.size()), model) << "step " << step;
    }
}

} // namespace
