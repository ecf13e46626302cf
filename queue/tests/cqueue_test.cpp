// libcqueue through the life of a queue: empty, full, wrapped, drained.
#include "cases/queue_states.h"
#include "cqueue_fixture.h"

#include <gtest/gtest.h>
#include <harness/harness.h>

#include <cstring>
#include <deque>
#include <random>

using namespace cqueue_test;

namespace {

// The record is nothing but ints, so comparing bytes compares every slot and both indexes,
// including slots the queue does not use.
bool same_record(const CQueue &a, const CQueue &b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Checks every query against the elements the queue should hold, and the
// indexes against the ring layout: (-1, -1) when empty, otherwise the
// elements from frontIndex forward to rearIndex.
void expect_holds(const CQueue &q, const std::deque<int> &model) {
    const int n = static_cast<int>(model.size());
    EXPECT_EQ(size(&q), n);
    EXPECT_EQ(isEmpty(&q), n == 0);
    EXPECT_EQ(isFull(&q), n == CQ_SIZE);
    EXPECT_EQ(front(&q), n ? model.front() : 0);
    EXPECT_EQ(rear(&q), n ? model.back() : 0);
    if (n == 0) {
        EXPECT_EQ(q.frontIndex, -1);
        EXPECT_EQ(q.rearIndex, -1);
        return;
    }
    // A failed ASSERT leaves this helper, not the calling test; it keeps an index outside the ring
    // from being used as a subscript below.
    ASSERT_GE(q.frontIndex, 0);
    ASSERT_LT(q.frontIndex, CQ_SIZE);
    // With frontIndex 3 and nine elements the newest is at (3 + 9 - 1) % 10 = 1.
    EXPECT_EQ(q.rearIndex, (q.frontIndex + n - 1) % CQ_SIZE);
    for (int k = 0; k < n; ++k)
        EXPECT_EQ(q.items[(q.frontIndex + k) % CQ_SIZE], model[k]) << "element " << k;
}

TEST(CQueue, FreshRecordIsEmpty) {
    CQueue q = empty_queue();
    const CQueue before = q;
    expect_holds(q, {});

    // Neither 0 nor 1, so the check below proves that dequeue wrote the status.
    int status = 99;
    EXPECT_EQ(dequeue(&q, &status), 0);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(same_record(q, before));
}

TEST(CQueue, FillsToTenAndRefusesTheEleventh) {
    CQueue q = empty_queue();
    std::deque<int> model;
    for (int i = 0; i < CQ_SIZE; ++i) {
        ASSERT_EQ(enqueue(&q, 10 * i), 1) << "enqueue " << i;
        model.push_back(10 * i);
        expect_holds(q, model);
        EXPECT_EQ(q.frontIndex, 0);
        // Nothing is removed here, so the front stays at slot 0 and the rear equals the number of
        // earlier enqueues.
        EXPECT_EQ(q.rearIndex, i);
    }
    // Taken after the tenth element; the refused call must leave both indexes and all slots as
    // they are.
    const CQueue full = q;
    EXPECT_EQ(enqueue(&q, 999), 0);
    EXPECT_TRUE(same_record(q, full));
}

TEST(CQueue, DequeueOfTheOnlyElementEmptiesTheRecord) {
    CQueue q = empty_queue();
    ASSERT_EQ(enqueue(&q, 5), 1);
    int status = 0;
    EXPECT_EQ(dequeue(&q, &status), 5);
    EXPECT_EQ(status, 1);
    // Also checks that both indexes are back at -1, not merely equal to each other.
    expect_holds(q, {});

    // The next element starts again at slot 0.
    ASSERT_EQ(enqueue(&q, 6), 1);
    EXPECT_EQ(q.frontIndex, 0);
    EXPECT_EQ(q.rearIndex, 0);
    EXPECT_EQ(q.items[0], 6);
}

// front returns 0 for a stored 0 and for an empty queue alike, so callers that store zeros must
// ask isEmpty or pass a status.
TEST(CQueue, StoredZeroIsToldFromEmptyByStatusOnly) {
    CQueue q = empty_queue();
    ASSERT_EQ(enqueue(&q, 0), 1);
    EXPECT_EQ(front(&q), 0);
    EXPECT_EQ(isEmpty(&q), 0);
    int status = 0;
    EXPECT_EQ(dequeue(&q, &status), 0);
    EXPECT_EQ(status, 1);
}

// Tries the null pointer on an empty queue and on one with an element, since dequeue reaches its
// status write in both cases.
TEST(CQueue, DequeueAcceptsNullStatus) {
    CQueue q = empty_queue();
    EXPECT_EQ(dequeue(&q, nullptr), 0);
    ASSERT_EQ(enqueue(&q, 8), 1);
    EXPECT_EQ(dequeue(&q, nullptr), 8);
    expect_holds(q, {});
}

// Ten in, three out, two in: the rear wraps to slot 1 behind a front at 3.
TEST(CQueue, WrapsPastTheLastSlot) {
    CQueue q = empty_queue();
    std::deque<int> model;
    for (int i = 0; i < 10; ++i) {
        ASSERT_EQ(enqueue(&q, i), 1);
        model.push_back(i);
    }
    for (int i = 0; i < 3; ++i) {
        int status = 0;
        EXPECT_EQ(dequeue(&q, &status), i);
        EXPECT_EQ(status, 1);
        model.pop_front();
    }
    // The rear stands at slot 9, so 10 goes to slot 0 and 11 to slot 1, both freed by the dequeues
    // above.
    for (int v : {10, 11}) {
        ASSERT_EQ(enqueue(&q, v), 1);
        model.push_back(v);
    }

    EXPECT_EQ(q.frontIndex, 3);
    EXPECT_EQ(q.rearIndex, 1);
    // The rear is now below the front, so size takes its wrapped branch: 1 - 3 + 10 + 1 = 9.
    EXPECT_EQ(size(&q), 9);
    EXPECT_EQ(isFull(&q), 0);
    expect_holds(q, model);
    EXPECT_EQ(harness::capture([&] { CQ_Display(&q); }).out,
              display_text({3, 4, 5, 6, 7, 8, 9, 10, 11}));
}

// size and isFull straight from the indexes, wrapped or not.
using cqueue_cases::index_cases;
using cqueue_cases::IndexCase;

class CQueueIndexes : public testing::TestWithParam<IndexCase> {};

TEST_P(CQueueIndexes, SizeAndFullness) {
    const IndexCase &c = GetParam();
    // No elements are passed, so the slots hold only filler; size and isFull depend on the indexes
    // alone.
    const CQueue q = make_queue(c.front_index, c.rear_index);
    EXPECT_EQ(size(&q), c.size);
    EXPECT_EQ(isFull(&q), c.full);
}

INSTANTIATE_TEST_SUITE_P(States, CQueueIndexes, testing::ValuesIn(index_cases), harness::RowName());

// Fullness does not depend on starting at slot 0: with the rear at 4, (4 + 1) % 10 is the front,
// 5.
TEST(CQueue, FullWrappedQueueRefusesMore) {
    CQueue q = make_queue(5, 4, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    const CQueue before = q;
    EXPECT_EQ(enqueue(&q, 11), 0);
    EXPECT_TRUE(same_record(q, before));
    expect_holds(q, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
}

// A long random run of operations against a double-ended queue as the model.
TEST(CQueue, RandomOperationsFollowTheModel) {
    // The fixed seed makes a failing step recur with the same standard library; another one may
    // draw different values from the distribution.
    std::mt19937 rng(20240605);
    std::uniform_int_distribution<int> value(-1000000, 1000000);
    CQueue q = empty_queue();
    std::deque<int> model;

    // Stretches of 37 steps alternate: in steps 0 to 36 about one in four adds, in steps 37 to 73
    // about three in four.
    for (int step = 0; step < 5000; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        // Lean towards filling or draining in long stretches, so the queue
        // visits both ends often and wraps many times.
        const bool adding = (step / 37) % 2 ? rng() % 4 != 0 : rng() % 4 == 0;
        if (adding) {
            const int v = value(rng);
            const int stored = enqueue(&q, v);
            // Compare before the model grows: at nine elements the call must store, at ten it must
            // return 0.
            EXPECT_EQ(stored, model.size() < CQ_SIZE);
            if (model.size() < CQ_SIZE)
                model.push_back(v);
        } else {
            int status = -1;
            const int got = dequeue(&q, &status);
            EXPECT_EQ(status, !model.empty());
            // The model still holds the removed element here; it is popped only after the
            // comparison.
            EXPECT_EQ(got, model.empty() ? 0 : model.front());
            if (!model.empty())
                model.pop_front();
        }
        expect_holds(q, model);
        if (step % 50 == 0) {
            EXPECT_EQ(harness::capture([&] { CQ_Display(&q); }).out,
                      display_text({model.begin(), model.end()}));
        }
        // The EXPECT checks do not end the test, so leave at the first bad step, before queue and
        // model drift further apart.
        if (testing::Test::HasFailure())
            break;
    }
}

TEST(CQueue, OperationsOtherThanDisplayPrintNothing) {
    CQueue q = empty_queue();
    harness::Output got = harness::capture([&] {
        int status;
        dequeue(&q, &status);
        // Eleven calls on an empty ring: the last is refused, so the silence of that path is
        // checked too, like that of the empty dequeue above.
        for (int i = 0; i < 11; ++i)
            enqueue(&q, i);
        front(&q);
        rear(&q);
        size(&q);
        isFull(&q);
        isEmpty(&q);
        dequeue(&q, &status);
    });
    EXPECT_EQ(got.out, "");
    EXPECT_EQ(got.err, "");
}

} // namespace
