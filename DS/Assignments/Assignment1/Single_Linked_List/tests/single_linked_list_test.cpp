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

#include "cases/ptrhead_cases.h"
#include "ptrhead_list.h"

namespace {

using ptrhead_cases::Row;

// The call a row of either table makes.
using Call = std::function<int(List &, const Row &)>;

// Takes the row only to share the Call signature with after_pos, so one runner serves both tables;
// the row's pos never reaches the call.
int at_begining(List &l, const Row &) {
    return insert_at_begining(&l.head, ptrhead_cases::inserted);
}
int after_pos(List &l, const Row &r) {
    return insert_after_n_pos(&l.head, r.pos, ptrhead_cases::inserted);
}

const Values abc = ptrhead_cases::abc;

// Each row: the call prints nothing, returns the row's result and leaves the
// row's list.
void run_rows(const std::vector<Row> &rows, const Call &call) {
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        List l(r.before);
        auto [result, output] = harness::capture_result([&] { return call(l, r); });
        EXPECT_EQ(result, r.result);
        EXPECT_EQ(output.out, "");
        // values(limit) stops after limit + 1 values, so one node too many shows as a mismatch and
        // a list linked into a loop still ends: with 4 values expected, at most 5 are read.
        EXPECT_EQ(l.values(r.after.size()), r.after);
    }
}

// Each row with every allocation failing: exactly one is tried.
void run_rows_without_memory(const std::vector<Row> &rows, const Call &call) {
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        // The list has to be built before AllocFailure starts, because List's constructor writes
        // through the malloc result without testing it.
        List l(r.before);
        int result;
        {
            harness::AllocFailure fail;
            result = call(l, r);
            // For pos 3 on three nodes the one failed try is inside insert_at_end; the count stays
            // 3, so 3 > 3 gives the expected 0.
            EXPECT_EQ(fail.failed(), 1);
        }
        EXPECT_EQ(result, r.result);
        EXPECT_EQ(l.values(r.after.size()), r.after);
    }
}

TEST(PointerToHeadList, Insertions) {
    run_rows(ptrhead_cases::at_begining, at_begining);
    run_rows(ptrhead_cases::after_n_pos, after_pos);
}

TEST(PointerToHeadList, RefusedPositionsCreateNoNode) {
    for (int pos : {-1, INT_MIN, 4, INT_MAX}) {
        SCOPED_TRACE(pos);
        List l(abc);
        harness::AllocFailure watch; // every malloc would fail: none may be tried
        EXPECT_EQ(insert_after_n_pos(&l.head, pos, ptrhead_cases::inserted), 0);
        // A refusal and a failed allocation both return 0; only this count shows that the position
        // was rejected before create_node ran.
        EXPECT_EQ(watch.failed(), 0);
    }
}

TEST(PointerToHeadList, AllocationFailureIsReportedAndChangesNothing) {
    run_rows_without_memory(ptrhead_cases::at_begining_no_memory, at_begining);
    run_rows_without_memory(ptrhead_cases::after_n_pos_no_memory, after_pos);
}

TEST(PointerToHeadList, Companions) {
    node *n = create_node(-4);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->data, -4);
    EXPECT_EQ(n->next, nullptr);
    // This node never joins a List, so no destructor would free it.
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
            // Reaches two positions past each end: with n = 3 the range is -2 to 5, of which 0 to
            // 3 are accepted.
            int pos = pick(-2, n + 2);
            got = insert_after_n_pos(&l.head, pos, value);
            want = pos >= 0 && pos <= n;
            // Index pos in the model is the place after pos nodes. The guard matters because
            // begin() + pos is undefined for a refused position.
            if (want)
                model.insert(model.begin() + pos, value);
        }
        ASSERT_EQ(got, want) << "step " << step;
        // Comparing after each step, with ASSERT, stops at the first difference, before later
        // insertions can blur its cause.
        ASSERT_EQ(l.values(model.size()), model) << "step " << step;
    }
}

} // namespace
