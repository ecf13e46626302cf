// The exact text of CQ_Display in each shape the ring can take.
#include "cqueue_fixture.h"

#include <gtest/gtest.h>
#include <harness/harness.h>

#include <cstring>

using namespace cqueue_test;

namespace {

// The number of elements must match the span from front_index round to rear_index; make_queue lays
// them out without checking.
struct DisplayCase {
    const char *name;
    int front_index, rear_index;
    std::vector<int> elements; // oldest first, laid out from front_index
};

// Test names carry the case name; print only that.
void PrintTo(const DisplayCase &c, std::ostream *os) {
    *os << c.name;
}

// In WrappedPastLastSlot, 30 to 90 fill slots 3 to 9, and 100 and 110 go to slots 0 and 1, ending
// at rear_index 1.
const DisplayCase display_cases[] = {
    {"Empty", -1, -1, {}},
    {"OneElementInSlot0", 0, 0, {7}},
    {"OneElementInLastSlot", 9, 9, {-42}},
    {"SeveralNoWrap", 2, 5, {1, 2, 3, 4}},
    {"FullFromSlot0", 0, 9, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
    {"WrappedPastLastSlot", 3, 1, {30, 40, 50, 60, 70, 80, 90, 100, 110}},
    {"FullWrapped", 5, 4, {5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
    {"WrapFromLastSlotToFirst", 9, 0, {-2147483647 - 1, 2147483647}},
};

class CQueueDisplay : public testing::TestWithParam<DisplayCase> {};

TEST_P(CQueueDisplay, PrintsElementsOldestFirst) {
    const DisplayCase &c = GetParam();
    CQueue q = make_queue(c.front_index, c.rear_index, c.elements);
    // The copy includes the slots outside the queue, so the byte comparison below notices a write
    // anywhere in the record, not just to the indexes.
    const CQueue before = q;

    harness::Output got = harness::capture([&] { CQ_Display(&q); });

    EXPECT_EQ(got.out, display_text(c.elements));
    EXPECT_EQ(got.err, "");
    EXPECT_EQ(std::memcmp(&q, &before, sizeof q), 0) << "the display changed the record";
}

INSTANTIATE_TEST_SUITE_P(States, CQueueDisplay, testing::ValuesIn(display_cases),
                         harness::RowName());

} // namespace
