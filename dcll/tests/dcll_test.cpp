// Circular doubly linked list: every operation checked against the resulting
// ring (links both ways, closure, head and tail variables, size, display)
// after each call.
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <harness/harness.h>

#include <dcll.h>

#include "cases/dcll_cases.h"
#include "dcll_ring.h"

namespace {

using Values = std::vector<int>;

// Builds the text display() should print. Each value brings its own two tabs, so {10, 20} gives
// "\t10\t\t20\t" and an empty list gives an empty string.
std::string shown(const Values &values) {
    std::string s;
    for (int v : values)
        s += "\t" + std::to_string(v) + "\t";
    return s;
}

// The ring holds exactly `want`: following next from the head visits the
// values in order with every neighbour's prev pointing back, returns to the
// head after want.size() steps, the tail variable names the last node, and
// following prev from the tail returns to it in the other order. size() and
// display() agree.
testing::AssertionResult holds(Ring &r, const Values &want) {
    // Both variables must be null: a tail still naming a freed node after the last deletion fails
    // here.
    if (want.empty()) {
        if (r.head || r.tail)
            return testing::AssertionFailure() << "empty list with a non-null head or tail";
    } else {
        if (!r.head || !r.tail)
            return testing::AssertionFailure() << "null head or tail";
        Values forward, backward;
        const dcll *x = r.head;
        // The count, not the return to the head, bounds this walk, so a ring that closes in the
        // wrong place cannot loop forever.
        for (size_t i = 0; i < want.size(); ++i, x = x->next) {
            // At the last node this also checks the closing link, since x->next is then the head
            // and its prev must be the tail.
            if (x->next->prev != x)
                return testing::AssertionFailure() << "next/prev mismatch after node " << i;
            // Compares nodes, not values, so a tail variable left on another node with an equal
            // value is still caught.
            if (i + 1 == want.size() && x != r.tail)
                return testing::AssertionFailure() << "tail variable is not the last node";
            forward.push_back(x->data);
        }
        if (x != r.head)
            return testing::AssertionFailure() << "next does not return to the head";
        x = r.tail;
        // Each value goes in at the front, so backward ends up in head-to-tail order and can be
        // compared with want directly.
        for (size_t i = 0; i < want.size(); ++i, x = x->prev)
            backward.insert(backward.begin(), x->data);
        if (x != r.tail)
            return testing::AssertionFailure() << "prev does not return to the tail";
        if (forward != want || backward != want)
            return testing::AssertionFailure()
                   << "holds " << shown(forward) << " / backwards " << shown(backward);
    }
    // size() counts steps, not nodes: three nodes give 2, while one node and no node both give 0.
    // The check also catches a lap walked twice: a one-node ring holding 10 passes the walks above
    // for want {10, 10}, but its size is 0 where 1 is expected.
    int expected_size = want.empty() ? 0 : static_cast<int>(want.size()) - 1;
    if (int s = size(&r.head, &r.tail); s != expected_size)
        return testing::AssertionFailure() << "size() " << s << ", expected " << expected_size;
    // Called after the links are known to be sound, so the walk inside display() is sure to end.
    std::string out = harness::capture([&] { display(&r.head, &r.tail); }).out;
    if (out != shown(want))
        return testing::AssertionFailure() << "display() printed \"" << out << "\"";
    // The bool is promoted to int here, so isEmpty must return exactly 1 for an empty list;
    // another nonzero value would fail.
    if (isEmpty(&r.head) != want.empty())
        return testing::AssertionFailure() << "isEmpty() disagrees";
    return testing::AssertionSuccess();
}

using Op = std::function<int(Ring &)>;

// One table row. For a refused operation result is 0 and after repeats before, which checks that
// the refusal left the ring alone.
struct Case {
    const char *name;
    Values before;
    Op op;
    int result;
    Values after;
};

// Runs each row: the operation prints nothing, returns the row's result and
// leaves the row's ring.
void run_cases(const std::vector<Case> &cases) {
    for (const Case &c : cases) {
        // Names the row in each failure message. The checks below do not stop the loop, so one run
        // can report several failing rows.
        SCOPED_TRACE(c.name);
        Ring r(c.before);
        // Captures the operation by itself; holds() calls display(), whose output must not count
        // as the operation's.
        auto [result, output] = harness::capture_result([&] { return c.op(r); });
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(output.out, "");
        EXPECT_TRUE(holds(r, c.after));
    }
}

// 99 occurs in none of the starting lists of the tables, so the new node cannot be mistaken for an
// old one.
constexpr int N = 99; // value of every inserted node

// Shared starting lists; they also serve as the expected list of rows that refuse.
const Values abc = {10, 20, 30};
const Values abcd = {10, 20, 30, 40};

TEST(DcllQueries, IsEmptySizeAndDisplay) {
    Ring none, one({5}), three({1, -5, 9});
    EXPECT_TRUE(holds(none, {}));
    EXPECT_TRUE(holds(one, {5}));
    EXPECT_TRUE(holds(three, {1, -5, 9}));
    // Literal strings pin the format itself: holds() compares display() with shown(), so a mistake
    // made alike in both would pass there.
    EXPECT_EQ(harness::capture([&] { display(&one.head, &one.tail); }).out, "\t5\t");
    EXPECT_EQ(harness::capture([&] { display(&three.head, &three.tail); }).out, "\t1\t\t-5\t\t9\t");
    EXPECT_EQ(harness::capture([&] { display(&none.head, &none.tail); }).out, "");
}

// Inserting at the begin and at the end links the node at the same seam between tail and head; the
// rows tell them apart by which variable moves.
TEST(DcllInsert, EndsAndStart) {
    run_cases({
        {"start on empty", {}, [](Ring &r) { return i_at_start(&r.head, &r.tail, 5); }, 1, {5}},
        {"start on a list would lose it",
         {5},
         [](Ring &r) { return i_at_start(&r.head, &r.tail, N); },
         0,
         {5}},
        {"begin", abc, [](Ring &r) { return i_at_begin(&r.head, &r.tail, N); }, 1, {N, 10, 20, 30}},
        {"begin on one", {5}, [](Ring &r) { return i_at_begin(&r.head, &r.tail, 1); }, 1, {1, 5}},
        {"begin on empty", {}, [](Ring &r) { return i_at_begin(&r.head, &r.tail, N); }, 1, {N}},
        {"end", abc, [](Ring &r) { return i_at_end(&r.head, &r.tail, N); }, 1, {10, 20, 30, N}},
        {"end on one", {5}, [](Ring &r) { return i_at_end(&r.head, &r.tail, 9); }, 1, {5, 9}},
        {"end on empty", {}, [](Ring &r) { return i_at_end(&r.head, &r.tail, N); }, 1, {N}},
    });
}

// Two calls on one ring: the second insertion works from the variables the first one left, so
// i_at_end needs the tail still on 5 after i_at_begin moved the head.
TEST(DcllInsert, BeginThenEnd) {
    Ring r({5});
    EXPECT_EQ(i_at_begin(&r.head, &r.tail, 1), 1);
    EXPECT_TRUE(holds(r, {1, 5}));
    EXPECT_EQ(i_at_end(&r.head, &r.tail, 9), 1);
    EXPECT_TRUE(holds(r, {1, 5, 9}));
}

TEST(DcllInsert, ByStepCount) {
    // p is captured by value because the returned lambda runs long after at() has ended. i_at_pos
    // takes p - 1 steps, so on three nodes p = 4 takes 3 steps, a full lap, and lands on the head.
    auto at = [](int p) { return [p](Ring &r) { return i_at_pos(&r.head, N, p); }; };
    // i_after_pos takes p + 1 steps. For INT_MAX that is 2147483648: modulo 4 it is 0, the head,
    // but modulo 3 it is 2, the tail of abc, where the insertion is refused.
    auto after = [](int p) { return [p](Ring &r) { return i_after_pos(&r.head, N, p); }; };
    run_cases({
        {"at 2", abc, at(2), 1, {10, 20, N, 30}},
        {"at 1", abc, at(1), 1, {10, N, 20, 30}},
        {"at 0", abc, at(0), 1, {10, N, 20, 30}},
        {"at INT_MIN", abc, at(INT_MIN), 1, {10, N, 20, 30}},
        {"at 4 wraps to the head", abc, at(4), 1, {10, N, 20, 30}},
        {"at INT_MAX wraps to the head", abc, at(INT_MAX), 1, {10, N, 20, 30}},
        {"at 3 is after the tail", abc, at(3), 0, abc},
        {"at on one node is after the tail", {5}, at(1), 0, {5}},
        {"at on empty", {}, at(1), 0, {}},
        {"after 0", abc, after(0), 1, {10, 20, N, 30}},
        {"after 1", abcd, after(1), 1, {10, 20, 30, N, 40}},
        {"after -1", abc, after(-1), 1, {10, N, 20, 30}},
        {"after -7", abc, after(-7), 1, {10, N, 20, 30}},
        {"after 1 is after the tail", abc, after(1), 0, abc},
        {"after INT_MAX wraps without overflow", abcd, after(INT_MAX), 1, {10, N, 20, 30, 40}},
        {"after INT_MAX reaching the tail", abc, after(INT_MAX), 0, abc},
        {"after on empty", {}, after(0), 0, {}},
    });
}

TEST(DcllInsert, NextToValueBothOperationsAlike) {
    // Both functions place the node after the match, so one table serves the two and would show
    // them drifting apart.
    for (auto fn : {i_before_num, i_after_num}) {
        auto with = [fn](int v) { return [fn, v](Ring &r) { return fn(&r.head, N, v); }; };
        run_cases({
            {"v in the middle", abc, with(20), 1, {10, 20, N, 30}},
            {"v in the head", abc, with(10), 1, {10, N, 20, 30}},
            {"first of duplicates", {10, 20, 20, 30}, with(20), 1, {10, 20, N, 20, 30}},
            {"v in the tail", abc, with(30), 0, abc},
            {"v absent", abc, with(7), 0, abc},
            {"empty", {}, with(7), 0, {}},
        });
    }
}

TEST(DcllInsert, MiddleAndPenultimate) {
    // With four nodes size() is 3 and 3 / 2 is 1, so the node follows the head; with five it is 4
    // / 2 = 2, so it follows the second node. With one node the head is also the last node, so the
    // tail must move.
    auto mid = [](Ring &r) { return i_at_mid(&r.head, &r.tail, N); };
    // On one node the new node is linked before the only one, so the head variable moves and the
    // tail stays.
    auto pen = [](Ring &r) { return i_Penultimate(&r.head, N); };
    run_cases({
        {"mid of four", abcd, mid, 1, {10, N, 20, 30, 40}},
        {"mid of five", {1, 2, 3, 4, 5}, mid, 1, {1, 2, N, 3, 4, 5}},
        {"mid of two", {10, 20}, mid, 1, {10, N, 20}},
        {"mid of one moves the tail", {10}, mid, 1, {10, N}},
        {"mid of empty", {}, mid, 1, {N}},
        {"penultimate of three", abc, pen, 1, {10, 20, N, 30}},
        {"penultimate of two", {10, 20}, pen, 1, {10, N, 20}},
        {"penultimate of one moves the head", {10}, pen, 1, {N, 10}},
        {"penultimate of empty", {}, pen, 0, {}},
    });
}

TEST(DcllInsert, MiddlePositionForEachLength) {
    // The new node follows the node at position max(1, size / 2).
    for (int count = 1; count <= 8; ++count) {
        Values before, after;
        for (int i = 1; i <= count; ++i)
            before.push_back(i);
        after = before;
        // count - 1 is what size() returns. Five nodes give m = 2 and eight give 3; one to three
        // nodes all give 1.
        int m = std::max(1, (count - 1) / 2);
        // Inserting at index m puts N right behind the m-th node, counted from 1.
        after.insert(after.begin() + m, N);
        Ring r(before);
        SCOPED_TRACE(count);
        EXPECT_EQ(i_at_mid(&r.head, &r.tail, N), 1);
        EXPECT_TRUE(holds(r, after));
    }
}

TEST(DcllInsert, AllocationFailureChangesNothing) {
    // The arguments are picked so that, except for start, each call would succeed on abc if memory
    // were available; a 0 there comes from the failed allocation and not from a refusal at the
    // tail. On the empty list begin, end, mid and start reach the allocation, while the others
    // refuse before it.
    std::vector<std::pair<const char *, Op>> inserts = {
        {"begin", [](Ring &r) { return i_at_begin(&r.head, &r.tail, N); }},
        {"end", [](Ring &r) { return i_at_end(&r.head, &r.tail, N); }},
        {"pos", [](Ring &r) { return i_at_pos(&r.head, N, 1); }},
        {"after pos", [](Ring &r) { return i_after_pos(&r.head, N, 0); }},
        {"before num", [](Ring &r) { return i_before_num(&r.head, N, 20); }},
        {"after num", [](Ring &r) { return i_after_num(&r.head, N, 20); }},
        {"mid", [](Ring &r) { return i_at_mid(&r.head, &r.tail, N); }},
        {"penultimate", [](Ring &r) { return i_Penultimate(&r.head, N); }},
        {"start", [](Ring &r) { return i_at_start(&r.head, &r.tail, N); }},
    };
    for (const auto &[name, op] : inserts) {
        SCOPED_TRACE(name);
        // abc tries the paths that link into a ring, the empty list those that create the first
        // node.
        for (const Values &before : {abc, Values{}}) {
            Ring r(before);
            int result;
            {
                // The inner block ends the failure before holds() runs and the next ring is built,
                // both of which need memory.
                harness::AllocFailure fail;
                result = op(r);
            }
            EXPECT_EQ(result, 0);
            EXPECT_TRUE(holds(r, before));
        }
    }
}

// Rows of a table of dcll_cases.h, each run through op.
std::vector<Case> rows_of(const std::vector<dcll_cases::Row> &rows, const Op &op) {
    // The shared rows carry no operation, so the same op is copied into each case along with the
    // row's data.
    std::vector<Case> cases;
    for (const dcll_cases::Row &r : rows)
        cases.push_back({r.name, r.before, op, r.result, r.after});
    return cases;
}

TEST(DcllDelete, Ends) {
    // Deleting at either end is given both variables, so it can remove the last node and empty the
    // list.
    run_cases(rows_of(dcll_cases::at_begin, [](Ring &r) { return d_at_begin(&r.head, &r.tail); }));
    run_cases(rows_of(dcll_cases::at_end, [](Ring &r) { return d_at_end(&r.head, &r.tail); }));
}

TEST(DcllDelete, ByStepCount) {
    // The node removed is p steps from the head, and none for p <= 0. On four nodes p = 5 gives 5
    // % 4 = 1, the node 20; p = 3 gives the tail, which is refused because the tail variable is
    // not passed.
    auto before = [](int p) { return [p](Ring &r) { return d_before_pos(&r.head, p); }; };
    // One step further than d_before_pos: p = 1 removes 30. INT_MAX + 1 is a multiple of 4, so
    // that row removes the head.
    auto at = [](int p) { return [p](Ring &r) { return d_at_pos(&r.head, p); }; };
    // Two steps further than d_before_pos: p = 0 removes 30, and INT_MAX + 2 leaves 1 modulo 4, so
    // 20 goes.
    auto after = [](int p) { return [p](Ring &r) { return d_after_pos(&r.head, p); }; };
    run_cases({
        {"before 1", abcd, before(1), 1, {10, 30, 40}},
        {"before 2", abcd, before(2), 1, {10, 20, 40}},
        {"before 0 moves the head", abcd, before(0), 1, {20, 30, 40}},
        {"before -3 is the head", abcd, before(-3), 1, {20, 30, 40}},
        {"before 5 wraps", abcd, before(5), 1, {10, 30, 40}},
        {"before 3 is the tail", abcd, before(3), 0, abcd},
        {"before INT_MAX reaching the tail", abcd, before(INT_MAX), 0, abcd},
        {"before on the only node", {5}, before(0), 0, {5}},
        {"before on empty", {}, before(0), 0, {}},
        {"at 0", abcd, at(0), 1, {10, 30, 40}},
        {"at 1", abcd, at(1), 1, {10, 20, 40}},
        {"at -1 moves the head", abcd, at(-1), 1, {20, 30, 40}},
        {"at 2 is the tail", abcd, at(2), 0, abcd},
        {"at INT_MAX wraps without overflow", abcd, at(INT_MAX), 1, {20, 30, 40}},
        {"at on empty", {}, at(0), 0, {}},
        {"after 0", abcd, after(0), 1, {10, 20, 40}},
        {"after -2 moves the head", abcd, after(-2), 1, {20, 30, 40}},
        {"after 1 is the tail", abcd, after(1), 0, abcd},
        {"after INT_MAX wraps without overflow", abcd, after(INT_MAX), 1, {10, 30, 40}},
        {"after on empty", {}, after(0), 0, {}},
    });
}

TEST(DcllDelete, NextToValue) {
    // The search starts at the second node and compares the head last. In {10, 20, 30, 10} the
    // value 10 is therefore matched at the end and 30 goes; in {10, 20, 30, 20} the second node
    // matches first and the head goes.
    auto before = [](int v) { return [v](Ring &r) { return d_before_num(&r.head, v); }; };
    // Here the search starts at the head. A match in the tail has the head as its successor, which
    // can go because the head variable is given; a match just before the tail is refused.
    auto after = [](int v) { return [v](Ring &r) { return d_after_num(&r.head, v); }; };
    run_cases({
        {"before 30", abcd, before(30), 1, {10, 30, 40}},
        {"before 40", abcd, before(40), 1, {10, 20, 40}},
        {"before 20 moves the head", abcd, before(20), 1, {20, 30, 40}},
        {"before the head's value is the tail", abcd, before(10), 0, abcd},
        {"head compared last", {10, 20, 30, 10}, before(10), 1, {10, 20, 10}},
        {"second node compared first", {10, 20, 30, 20}, before(20), 1, {20, 30, 20}},
        {"before absent", abcd, before(7), 0, abcd},
        {"before on the only node", {5}, before(5), 0, {5}},
        {"before on empty", {}, before(5), 0, {}},
        {"after 20", abcd, after(20), 1, {10, 20, 40}},
        {"after 10", abcd, after(10), 1, {10, 30, 40}},
        {"after the tail's value moves the head", abcd, after(40), 1, {20, 30, 40}},
        {"after the last but one is the tail", abcd, after(30), 0, abcd},
        {"after first of duplicates", {10, 20, 30, 20, 50}, after(20), 1, {10, 20, 20, 50}},
        {"after on two nodes", {10, 20}, after(20), 1, {20}},
        {"after absent", abcd, after(7), 0, abcd},
        {"after on the only node", {5}, after(5), 0, {5}},
        {"after on empty", {}, after(5), 0, {}},
    });
}

TEST(DcllDelete, MiddleAndPenultimate) {
    // Deletion halves the node count, where insertion halves the count minus one: on four nodes
    // this removes the second node, while i_at_mid inserts after the first.
    auto mid = [](Ring &r) { return d_at_mid(&r.head, &r.tail); };
    // With two nodes the last but one is the head, so the head moves; with one node there is none,
    // and the call refuses.
    auto pen = [](Ring &r) { return d_Penultimate(&r.head); };
    run_cases({
        {"mid of four", abcd, mid, 1, {10, 30, 40}},
        {"mid of five", {1, 2, 3, 4, 5}, mid, 1, {1, 3, 4, 5}},
        {"mid of six", {1, 2, 3, 4, 5, 6}, mid, 1, {1, 2, 4, 5, 6}},
        {"mid of two moves the head", {10, 20}, mid, 1, {20}},
        {"mid of one empties", {10}, mid, 1, {}},
        {"mid of empty", {}, mid, 0, {}},
        {"penultimate of three", abc, pen, 1, {10, 30}},
        {"penultimate of two moves the head", {10, 20}, pen, 1, {20}},
        {"penultimate of one", {10}, pen, 0, {10}},
        {"penultimate of empty", {}, pen, 0, {}},
    });
}

TEST(DcllDelete, MiddlePositionForEachLength) {
    // Removes the node at position max(1, count / 2).
    for (int count = 1; count <= 8; ++count) {
        Values before;
        for (int i = 1; i <= count; ++i)
            before.push_back(i);
        Values after = before;
        // The final - 1 turns the position counted from 1 into an index. One node gives max(1, 0)
        // - 1 = 0, eight give index 3.
        after.erase(after.begin() + std::max(1, count / 2) - 1);
        Ring r(before);
        SCOPED_TRACE(count);
        EXPECT_EQ(d_at_mid(&r.head, &r.tail), 1);
        EXPECT_TRUE(holds(r, after));
    }
}

// The same rules over a std::vector, for the random sequences below.
struct Model {
    // Index 0 stands for the head and the last index for the tail.
    Values v;

    // Signed, so that n() - 1 is -1 on an empty list instead of wrapping to a huge number.
    long long n() const { return static_cast<long long>(v.size()); }
    // Needs a non-empty list when k is positive, since the modulo would divide by zero; the
    // callers test n first.
    size_t step(long long k) const { return k <= 0 ? 0 : static_cast<size_t>(k % n()); }
    // First index holding x, looking from index `from` on for one lap; -1 when absent.
    long long find(int x, long long from) const {
        // i counts the nodes compared and from + i wraps, so a search begun at index 1 looks at
        // index 0 last.
        for (long long i = 0; i < n(); ++i)
            if (v[(from + i) % n()] == x)
                return (from + i) % n();
        return -1;
    }
    // has_tail says whether the modelled operation is given the tail variable. An i of -1 is a
    // failed find() and refuses as an absent value does.
    int insert_after(long long i, int value, bool has_tail) {
        if (i < 0 || (i == n() - 1 && !has_tail))
            return 0;
        // vector insert places the value before the iterator, hence i + 1 to land behind index i.
        v.insert(v.begin() + i + 1, value);
        return 1;
    }
    // Same refusals as insert_after. Index 0 needs no tail unless it is also the last one, so a
    // lone node cannot be erased without it.
    int erase(long long i, bool has_tail) {
        if (i < 0 || (i == n() - 1 && !has_tail))
            return 0;
        v.erase(v.begin() + i);
        return 1;
    }
};

TEST(DcllRandom, LongSequencesAgreeWithModel) {
    // Fixed seeds make a failing sequence repeatable.
    for (unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        std::mt19937 rng(seed);
        auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<>(lo, hi)(rng); };
        // Ring and model live through all the steps of a seed, so a variable left wrong by one
        // operation meets the following ones.
        Ring r;
        Model m;
        for (int i = 0; i < 3000; ++i) {
            // x, the value searched for, has a narrow range inside that of the inserted values, so
            // searches both hit and miss. p runs from below zero to 12, which covers clamped,
            // direct and wrapped step counts.
            int op = pick(0, 17), x = pick(0, 6), p = pick(-3, 12), value = pick(-50, 50);
            // About one step in 21 uses an extreme p, to exercise the widened arithmetic and the
            // long wraps.
            if (pick(0, 20) == 0)
                p = pick(0, 1) ? INT_MAX : INT_MIN;
            // The length before the operation; the cases below rely on it staying unchanged while
            // the model is edited.
            long long n = m.n();
            int got = 0, want = 0;
            switch (op) {
            case 0:
                got = i_at_start(&r.head, &r.tail, value);
                // The comma expression fills the model and yields 1 as the expected result.
                want = n == 0 ? (m.v = {value}, 1) : 0;
                break;
            case 1:
                got = i_at_begin(&r.head, &r.tail, value);
                m.v.insert(m.v.begin(), value), want = 1;
                break;
            case 2:
                got = i_at_end(&r.head, &r.tail, value);
                m.v.push_back(value), want = 1;
                break;
            case 3:
                got = i_at_pos(&r.head, value, p);
                // Testing n first keeps step() from dividing by zero. The LL suffix widens p
                // before the subtraction, which would overflow an int at INT_MIN.
                want = n ? m.insert_after(m.step(p - 1LL), value, false) : 0;
                break;
            case 4:
                got = i_after_pos(&r.head, value, p);
                want = n ? m.insert_after(m.step(p + 1LL), value, false) : 0;
                break;
            case 5:
                // The parity of x picks the function; both must give the same result, so one
                // expectation covers them.
                got = (x % 2 ? i_before_num : i_after_num)(&r.head, value, x);
                want = n ? m.insert_after(m.find(x, 0), value, false) : 0;
                break;
            case 6:
                got = i_at_mid(&r.head, &r.tail, value);
                // (n - 1) / 2 is the position counted from 1 and the last - 1 makes it an index:
                // five nodes give index 1. The tail is passed, so a one-node list accepts the
                // insertion.
                want = n ? m.insert_after(std::max(1LL, (n - 1) / 2) - 1, value, true)
                         : (m.v = {value}, 1);
                break;
            case 7:
                got = i_Penultimate(&r.head, value);
                // before the last node; before the only node it becomes the first
                want = n ? (m.v.insert(m.v.end() - 1, value), 1) : 0;
                break;
            case 8:
                got = d_at_begin(&r.head, &r.tail);
                want = n ? m.erase(0, true) : 0;
                break;
            case 9:
                got = d_at_end(&r.head, &r.tail);
                want = n ? m.erase(n - 1, true) : 0;
                break;
            case 10:
                got = d_before_pos(&r.head, p);
                // p, p + 1 and p + 2 steps in this case and the next two; the target is refused
                // when it is the last node.
                want = n ? m.erase(m.step(p), false) : 0;
                break;
            case 11:
                got = d_at_pos(&r.head, p);
                want = n ? m.erase(m.step(p + 1LL), false) : 0;
                break;
            case 12:
                got = d_after_pos(&r.head, p);
                want = n ? m.erase(m.step(p + 2LL), false) : 0;
                break;
            case 13: {
                got = d_before_num(&r.head, x);
                // Starts at the second node; 1 % n keeps the start at index 0 when there is a
                // single node.
                long long j = n ? m.find(x, 1 % n) : -1;
                // The predecessor of j, with n added first so that j = 0 wraps to n - 1, the tail,
                // and is refused, instead of going negative.
                want = j < 0 ? 0 : m.erase((j + n - 1) % n, false);
                break;
            }
            case 14: {
                got = d_after_num(&r.head, x);
                long long j = n ? m.find(x, 0) : -1;
                // The successor of j: a match at n - 1 wraps to the head. With one node it is that
                // node itself, which is also the last, so 0 is expected.
                want = j < 0 ? 0 : m.erase((j + 1) % n, false);
                break;
            }
            case 15: {
                got = d_at_mid(&r.head, &r.tail);
                // s equals what size() returns. s % 2 + s / 2 rounds half of it up, which is n / 2
                // rounded down: four nodes give s = 3 and position 2, five give s = 4 and again 2.
                long long s = n - 1;
                want = n ? m.erase(std::max(1LL, s % 2 + s / 2) - 1, true) : 0;
                break;
            }
            case 16:
                got = d_Penultimate(&r.head);
                // For n = 2 the index is 0, the head. n - 2 is never the last index, so the
                // missing tail does not matter.
                want = n > 1 ? m.erase(n - 2, false) : 0;
                break;
            default:
                got = isEmpty(&r.head);
                want = n == 0;
            }
            // Stops at the first disagreement, because ring and model differ from then on and
            // later steps would report noise.
            ASSERT_EQ(got, want) << "operation " << op << " at step " << i;
            // Checks the whole ring after each step, so a broken link is reported at the operation
            // that made it.
            ASSERT_TRUE(holds(r, m.v)) << "operation " << op << " at step " << i;
        }
    }
}

} // namespace
