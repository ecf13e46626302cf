// The stack display, and the minimal stack it is linked with.
#include <stack.h>

#include <gtest/gtest.h>
#include <harness/harness.h>

#include <climits>
#include <cstdlib>
#include <memory>

namespace {

// A record on the heap of exactly its own size, so that the sanitizer tree
// catches any read past its end. Slot i holds i * 3 - 7.
struct HeapStack {
    std::unique_ptr<Stack, decltype(&std::free)> s{static_cast<Stack *>(std::malloc(sizeof(Stack))),
                                                   &std::free};
    explicit HeapStack(int top) {
        for (int i = 0; i < STACK_SIZE; ++i)
            s->items[i] = i * 3 - 7;
        s->top = top;
    }
};

// What the display prints for slots 0 to last of a HeapStack.
std::string display_text(bool empty_message, int last) {
    std::string text = empty_message ? "\nStack is Empty!\n" : "";
    text += "\nContents of Stack : \n";
    for (int i = 0; i <= last; ++i)
        text += std::to_string(i * 3 - 7) + "\t";
    return text + "\n";
}

struct DisplayCase {
    const char *name;
    int top;
    bool empty_message;
    int last_shown;
};

// Test names carry the case name; print only that.
void PrintTo(const DisplayCase &c, std::ostream *os) {
    *os << c.name;
}

const DisplayCase display_cases[] = {
    {"Empty", -1, true, -1},
    {"FarBelowZero", INT_MIN, true, -1},
    {"OneElement", 0, false, 0},
    {"SomeElements", 4, false, 4},
    {"FullHundred", 99, false, 99},
    // A top past the last slot shows the hundred slots and nothing beyond.
    {"TopOnePastTheRecord", 100, false, 99},
    {"TopFarPastTheRecord", INT_MAX, false, 99},
};

class StackDisplay : public testing::TestWithParam<DisplayCase> {};

TEST_P(StackDisplay, PrintsBottomFirst) {
    const DisplayCase &c = GetParam();
    HeapStack st(c.top);
    harness::Output got = harness::capture([&] { stack_display(st.s.get()); });
    EXPECT_EQ(got.out, display_text(c.empty_message, c.last_shown));
    EXPECT_EQ(got.err, "");
    EXPECT_EQ(st.s->top, c.top);
}

INSTANTIATE_TEST_SUITE_P(Tops, StackDisplay, testing::ValuesIn(display_cases), harness::RowName());

TEST(StackCompanions, IsEmptyMeansTopBelowZero) {
    EXPECT_NE(isEmpty(-1), 0);
    EXPECT_NE(isEmpty(INT_MIN), 0);
    EXPECT_EQ(isEmpty(0), 0);
    EXPECT_EQ(isEmpty(99), 0);
}

TEST(StackCompanions, PushPopPeekLastInFirstOut) {
    HeapStack st(-1);
    Stack *s = st.s.get();
    EXPECT_EQ(peek(s), 0);
    for (int i = 0; i < STACK_SIZE; ++i) {
        ASSERT_EQ(push(s, 100 + i), 1) << "push " << i;
        EXPECT_EQ(s->top, i);
        EXPECT_EQ(peek(s), 100 + i);
    }
    EXPECT_EQ(push(s, 5), 0) << "a full stack takes no more";
    EXPECT_EQ(s->top, STACK_SIZE - 1);

    for (int i = STACK_SIZE - 1; i >= 0; --i) {
        int status = 0;
        EXPECT_EQ(pop(s, &status), 100 + i);
        EXPECT_EQ(status, 1);
    }
    int status = 7;
    EXPECT_EQ(pop(s, &status), 0);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(s->top, -1);
    EXPECT_EQ(pop(s, nullptr), 0);
}

TEST(StackCompanions, PushOnAnyTopBelowZeroStartsAtTheBottom) {
    HeapStack st(-30);
    ASSERT_EQ(push(st.s.get(), 4), 1);
    EXPECT_EQ(st.s->top, 0);
    EXPECT_EQ(st.s->items[0], 4);
}

TEST(StackCompanions, TopPastTheRecordIsRefused) {
    HeapStack st(STACK_SIZE);
    Stack *s = st.s.get();
    int status = 1;
    EXPECT_EQ(pop(s, &status), 0);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(peek(s), 0);
    EXPECT_EQ(push(s, 1), 0);
    EXPECT_EQ(s->top, STACK_SIZE);
}

TEST(StackCompanions, DrivenStackDisplaysItsElements) {
    HeapStack st(-1);
    Stack *s = st.s.get();
    for (int v : {3, -1, 12})
        ASSERT_EQ(push(s, v), 1);
    EXPECT_EQ(harness::capture([&] { stack_display(s); }).out,
              "\nContents of Stack : \n3\t-1\t12\t\n");
}

} // namespace
