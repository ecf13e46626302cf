// Doubly linked character list: every operation checked against the resulting
// list (links both ways, null ends, head variable) and its exact output.
#include <climits>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <harness/harness.h>

#include <dlist.h>

#include "cases/dlist_cases.h"
#include "dlist_list.h"

namespace {

// The list holds exactly `want`: the head's prev is null, following next
// visits the characters with every neighbour's prev pointing back, the last
// next is null, and following prev from the last node reads them backwards.
testing::AssertionResult holds(const List &l, const std::string &want) {
    // A null head passes this check and leaves both strings below empty, so it matches only an
    // empty want.
    if (l.head && l.head->prev)
        return testing::AssertionFailure() << "the head has a prev";
    std::string forward;
    const dlist *x = l.head, *last = nullptr;
    // Stops once forward is longer than want, so a loop in the next links ends as a mismatch
    // instead of running forever. last trails x by one node and is the starting point of the walk
    // back.
    for (; x && forward.size() <= want.size(); last = x, x = x->next) {
        // Checked before x is added, so the number reported is the count of nodes ahead of x: 0
        // means the link between the first and second node is wrong.
        if (x->next && x->next->prev != x)
            return testing::AssertionFailure() << "next/prev mismatch after " << forward.size();
        forward += static_cast<char>(x->data);
    }
    // Each character is put at the front, so a sound list gives the same text as the forward walk
    // and both can be compared with want.
    std::string backward;
    for (x = last; x && backward.size() <= want.size(); x = x->prev)
        backward.insert(backward.begin(), static_cast<char>(x->data));
    if (forward != want || backward != want)
        return testing::AssertionFailure()
               << "holds \"" << forward << "\", backwards \"" << backward << "\"";
    return testing::AssertionSuccess();
}

// Differs from the 0 and 1 that deletions return, so the two kinds of result cannot be confused in
// a table.
constexpr int NONE = -1;           // result of the operations that return nothing
constexpr char X = dlist_cases::X; // character of every inserted node
using dlist_cases::invalid;

// One call and all it should leave behind. The tables fill the fields by position, so their order
// here must match the rows.
struct Case {
    const char *name;
    std::string before;
    std::function<int(List &)> op;
    int result;
    std::string output;
    std::string after;
};

// Runs each case on its own list and checks result, printed text and links. The checks are
// EXPECTs, so one failing case does not keep the later ones from running.
void run_cases(const std::vector<Case> &cases) {
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        List l(c.before);
        // The operation runs inside the capture, so what it prints can be compared exactly,
        // including the empty output expected of a call that succeeds.
        auto [result, output] = harness::capture_result([&] { return c.op(l); });
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(output.out, c.output);
        EXPECT_EQ(output.err, "");
        EXPECT_TRUE(holds(l, c.after));
    }
}

// Wraps an operation without a result.
template <class F> std::function<int(List &)> act(F f) {
    // The comma operator runs f first and then yields NONE. f is copied into the lambda because
    // the std::function outlives this call.
    return [f](List &l) { return f(l), NONE; };
}

// Rows of a table of dlist_cases.h; insert is insert_before_num or
// insert_after_num.
std::vector<Case> rows_of(const std::vector<dlist_cases::Row> &rows,
                          void (*insert)(dlist **, dlist *, int)) {
    std::vector<Case> cases;
    for (const dlist_cases::Row &r : rows) {
        // Copies r and insert, since the operation runs only after this function has returned.
        auto op = act([insert, r](List &l) {
            // no_node must be turned into null here: at(-1) would not step at all and would return
            // the head, making the refusal rows insert instead.
            insert(&l.head, r.at == dlist_cases::no_node ? nullptr : l.at(r.at), r.num);
        });
        cases.push_back({r.name, r.before, op, NONE, r.output, r.after});
    }
    return cases;
}

TEST(DlistInsert, NextToNode) {
    run_cases(rows_of(dlist_cases::insert_before, insert_before_num));
    run_cases(rows_of(dlist_cases::insert_after, insert_after_num));
}

TEST(DlistInsert, KeepsTheLowEightBits) {
    List l("a");
    // 'b' + 256 is 354, whose low 8 bits are 98, 'b' again.
    insert_after_num(&l.head, l.head, 'b' + 256);
    // 200 does not fit a signed 8-bit value and is kept as 200 - 256 = -56, which the last check
    // spells out.
    insert_after_num(&l.head, l.head->next, 200);
    EXPECT_EQ(l.head->next->data, 'b');
    EXPECT_EQ(l.head->next->next->data, static_cast<signed char>(200));
    EXPECT_EQ(l.head->next->next->data, -56);
}

TEST(DlistInsert, ByPositionAndPenultimate) {
    // Builds the operation for one position; p is copied because it is gone by the time the case
    // runs.
    auto pos = [](int p) { return act([p](List &l) { insert_before_pos(&l.head, p, X); }); };
    auto pen = act([](List &l) { insert_penul(&l.head, X); });
    // An accepted position p puts X at index p - 2: on abc, position 4 gives index 2 and abXc. The
    // INT_MIN row covers the subtraction of 1, which is done in long long and so does not
    // overflow.
    run_cases({
        {"pos 2 becomes the head", "abc", pos(2), NONE, "", "Xabc"},
        {"pos 3", "abc", pos(3), NONE, "", "aXbc"},
        {"pos 4 before the last", "abc", pos(4), NONE, "", "abXc"},
        {"pos 5 past the end", "abc", pos(5), NONE, invalid, "abc"},
        {"pos far past the end", "abc", pos(INT_MAX), NONE, invalid, "abc"},
        {"pos 1 names no node", "abc", pos(1), NONE, invalid, "abc"},
        {"pos 0", "abc", pos(0), NONE, invalid, "abc"},
        {"pos INT_MIN", "abc", pos(INT_MIN), NONE, invalid, "abc"},
        {"pos on empty", "", pos(2), NONE, invalid, ""},
        {"penultimate of one becomes the head", "a", pen, NONE, "", "Xa"},
        {"penultimate of two", "ab", pen, NONE, "", "aXb"},
        {"penultimate of three", "abc", pen, NONE, "", "abXc"},
        {"penultimate of empty", "", pen, NONE, "empty list", ""},
    });
}

TEST(DlistInsert, AllocationFailureChangesNothing) {
    // Each call names an existing node of abc (position 2 resolves to the head), so none would be
    // refused for its arguments and the message can come only from the failed allocation.
    std::vector<std::pair<const char *, std::function<void(List &)>>> inserts = {
        {"before node", [](List &l) { insert_before_num(&l.head, l.head, X); }},
        {"after node", [](List &l) { insert_after_num(&l.head, l.head, X); }},
        {"by position", [](List &l) { insert_before_pos(&l.head, 2, X); }},
        {"penultimate", [](List &l) { insert_penul(&l.head, X); }},
    };
    for (const auto &[name, op] : inserts) {
        SCOPED_TRACE(name);
        List l("abc");
        int refused = 0;
        harness::Output out = harness::capture([&] {
            harness::AllocFailure fail; // armed only around the call itself
            op(l);
            // Read inside the lambda, while fail still exists; refused lives outside so that it
            // can be checked after the capture.
            refused = fail.failed();
        });
        EXPECT_EQ(refused, 1);
        EXPECT_EQ(out.out, invalid);
        EXPECT_TRUE(holds(l, "abc"));
    }
}

TEST(DlistDelete, ByValue) {
    // The deletions already return an int, so these lambdas serve as operations without act.
    auto del = [](int c) { return [c](List &l) { return delete_num(&l.head, c); }; };
    auto after = [](int c) { return [c](List &l) { return delete_after_num(&l.head, c); }; };
    auto before = [](int c) { return [c](List &l) { return delete_before_num(&l.head, c); }; };
    // Result 1 goes with a list one character shorter, result 0 with an unchanged one; neither
    // prints anything.
    run_cases({
        {"the head", "abc", del('a'), 1, "", "bc"},
        {"a middle node", "abc", del('b'), 1, "", "ac"},
        {"the last", "abc", del('c'), 1, "", "ab"},
        {"the only node", "a", del('a'), 1, "", ""},
        {"the first of equal characters", "xyx", del('x'), 1, "", "yx"},
        {"by its low eight bits", "abc", del('b' + 256), 1, "", "ac"},
        {"absent", "abc", del('z'), 0, "", "abc"},
        {"empty", "", del('a'), 0, "", ""},
        {"after the head", "abc", after('a'), 1, "", "ac"},
        {"after the middle", "abc", after('b'), 1, "", "ab"},
        {"after the last", "abc", after('c'), 0, "", "abc"},
        {"after absent", "abc", after('z'), 0, "", "abc"},
        {"after on empty", "", after('a'), 0, "", ""},
        {"before the second makes it the head", "abc", before('b'), 1, "", "bc"},
        {"before the last", "abc", before('c'), 1, "", "ac"},
        {"before the head", "abc", before('a'), 0, "", "abc"},
        {"before absent", "abc", before('z'), 0, "", "abc"},
        {"before on empty", "", before('a'), 0, "", ""},
    });
}

TEST(DlistDelete, ByPositionAndPenultimate) {
    // Position deletions remove by character: in xyx position 3 holds x, and the first x goes,
    // leaving yx rather than xy.
    auto after = [](int p) { return act([p](List &l) { delete_after_pos(&l.head, p); }); };
    auto before = [](int p) { return act([p](List &l) { delete_before_pos(&l.head, p); }); };
    // Goes by character too: in aba the last a is first found at the head, which has no node
    // before it, so nothing is removed and nothing is printed.
    auto pen = act([](List &l) { delete_penul(&l.head); });
    run_cases({
        {"pos 1", "abc", after(1), NONE, "", "bc"},
        {"pos 2", "abc", after(2), NONE, "", "ac"},
        {"pos 3", "abc", after(3), NONE, "", "ab"},
        {"pos 4 past the end", "abc", after(4), NONE, invalid, "abc"},
        {"pos 0", "abc", after(0), NONE, invalid, "abc"},
        {"pos INT_MIN", "abc", after(INT_MIN), NONE, invalid, "abc"},
        {"pos on empty", "", after(1), NONE, invalid, ""},
        {"pos 3 of xyx removes the first x", "xyx", after(3), NONE, "", "yx"},
        {"before pos 2", "abc", before(2), NONE, "", "bc"},
        {"before pos 3", "abc", before(3), NONE, "", "ac"},
        {"before pos 4", "abc", before(4), NONE, "", "ab"},
        {"before pos 5 past the end", "abc", before(5), NONE, invalid, "abc"},
        {"before pos 1", "abc", before(1), NONE, invalid, "abc"},
        {"before pos INT_MIN", "abc", before(INT_MIN), NONE, invalid, "abc"},
        {"before pos on empty", "", before(2), NONE, invalid, ""},
        {"penultimate of three", "abc", pen, NONE, "", "ac"},
        {"penultimate of two: the last becomes the head", "ab", pen, NONE, "", "b"},
        {"penultimate of one", "a", pen, NONE, "", "a"},
        {"penultimate of empty", "", pen, NONE, "empty list", ""},
        {"penultimate when the last character comes first", "aba", pen, NONE, "", "aba"},
    });
}

// The list's rules over a std::string, for the random sequences below.
struct Model {
    // The character at index i stands for the node at 0-based index i.
    std::string s;

    // Index of the node search yields (the first holding c), or npos.
    size_t find(int c) const { return s.find(static_cast<char>(c)); }
    // Returns 1 or 0 as the deletions do. npos is larger than any size, so the result of find can
    // be passed straight in and an absent character gives 0.
    int erase(size_t i) {
        if (i >= s.size())
            return 0;
        s.erase(i, 1);
        return 1;
    }
};

// Applies each random operation to the list and to the model, then compares result, output and
// contents. List and model carry over from step to step, so later steps work on links left by many
// earlier ones.
TEST(DlistRandom, LongSequencesAgreeWithModel) {
    for (unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        // A fixed seed repeats the same sequence with the same standard library, so a failure can
        // be run again from the seed and step reported.
        std::mt19937 rng(seed);
        auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<>(lo, hi)(rng); };
        List l;
        Model m;
        for (int step = 0; step < 1500; ++step) {
            // Four letters make repeated characters common, which exercises the first-match rule;
            // positions from -1 to 9 include ones that are refused.
            int op = pick(0, 9), c = pick('a', 'd'), p = pick(-1, 9);
            // The model's length serves for the list as well, because the previous step ended with
            // both holding the same characters.
            int n = static_cast<int>(m.s.size());
            int i = pick(0, n); // index of a node, or n for no node
            // The test i < n keeps at from walking off the end; with an empty list i is 0 and node
            // is always null.
            dlist *node = i < n ? l.at(i) : nullptr;
            std::string want_out;
            int want = NONE;
            // Sets only the expected message. The model is left alone, as a refusal must leave the
            // list.
            auto refuse = [&](const std::string &msg) { want_out = msg; };
            // Only the real list changes in here; the model still holds the state before the step.
            // Every branch returns an int, which the lambda's deduced return type requires.
            auto got = harness::capture_result([&] {
                switch (op) {
                case 0:
                    insert_before_num(&l.head, node, c);
                    return NONE;
                case 1:
                    insert_after_num(&l.head, node, c);
                    return NONE;
                case 2:
                    insert_before_pos(&l.head, p, c);
                    return NONE;
                case 3:
                    insert_penul(&l.head, c);
                    return NONE;
                case 4:
                    return delete_num(&l.head, c);
                case 5:
                    return delete_after_num(&l.head, c);
                case 6:
                    return delete_before_num(&l.head, c);
                case 7:
                    delete_after_pos(&l.head, p);
                    return NONE;
                case 8:
                    delete_before_pos(&l.head, p);
                    return NONE;
                default:
                    delete_penul(&l.head);
                    return NONE;
                }
            });
            // Taken before the model changes, so it is the index of the node that search met in
            // the call above.
            size_t f = m.find(c);
            switch (op) {
            case 0:
            case 1:
                // op == 1 adds one to the index, putting the character after node i: with abc and
                // i = 1, operation 0 gives aXbc and operation 1 gives abXc.
                if (i < n)
                    m.s.insert(m.s.begin() + i + (op == 1), static_cast<char>(c));
                else
                    refuse(invalid);
                break;
            case 2:
                // Position p - 1 must name a node, so p runs from 2 to n + 1; p = 2 inserts at
                // index 0, the new head.
                if (p >= 2 && p <= n + 1)
                    m.s.insert(m.s.begin() + p - 2, static_cast<char>(c));
                else
                    refuse(invalid);
                break;
            case 3:
                if (n)
                    m.s.insert(m.s.end() - 1, static_cast<char>(c));
                else
                    refuse("empty list");
                break;
            case 4:
                want = m.erase(f);
                break;
            case 5:
                // npos needs its own test, since npos + 1 wraps to 0 and would erase the first
                // character. When f is the last index, f + 1 equals the size and erase returns 0.
                want = f == std::string::npos ? 0 : m.erase(f + 1);
                break;
            case 6:
                // Neither an absent character nor one at the head has a node before it, so both
                // expect 0.
                want = f == std::string::npos || f == 0 ? 0 : m.erase(f - 1);
                break;
            case 7:
            case 8: {
                int at = op == 7 ? p : p - 1; // 1-based position whose character goes
                // Erases the first node with that character, not the one at the position: in abca,
                // position 4 removes index 0 and leaves bca.
                if (at >= 1 && at <= n)
                    m.erase(m.find(m.s[at - 1]));
                else
                    refuse(invalid);
                break;
            }
            default:
                if (!n) {
                    refuse("empty list");
                } else if (size_t j = m.find(m.s.back()); j > 0) {
                    // j is the first place of the last character, not always the end: in abcb it
                    // is 1, so a goes and bcb is left. With j = 0 nothing changes and nothing is
                    // printed.
                    m.erase(j - 1);
                }
            }
            // These are ASSERTs because each step builds on the one before: once list and model
            // differ, further comparisons would mean nothing.
            ASSERT_EQ(got.value, want) << "operation " << op << " at step " << step;
            ASSERT_EQ(got.output.out, want_out) << "operation " << op << " at step " << step;
            ASSERT_TRUE(holds(l, m.s)) << "operation " << op << " at step " << step;
        }
    }
}

} // namespace
