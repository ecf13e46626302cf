// Fixtures shared by the libsll suites: lists built without the interactive
// factory, their values and nodes read back with a bounded walk, and one call
// of an operation with its typed input and printed output.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "harness/harness.h"
#include "cases/sll_cases.h"
#include "libsll.h"

namespace sll_fixture {

using sll_cases::empty_count;
using sll_cases::head_only;
using sll_cases::malloc_failed;
using sll_cases::Op;
using sll_cases::prompt;
// One row of an operation table (cases/sll_cases.h).
using sll_cases::Case;

// A list owned by the test: released node by node when the test ends.
struct List {
    node *head = nullptr;

    explicit List(const std::vector<int> &values = {}) {
        node **tail = &head;
        for (int v : values) {
            auto *n = static_cast<node *>(std::malloc(sizeof(node)));
            n->data = v;
            n->next = nullptr;
            *tail = n;
            tail = &n->next;
        }
    }
    ~List() {
        for (node *n : nodes())
            std::free(n);
    }
    List(const List &) = delete;
    List &operator=(const List &) = delete;

    // The nodes from the head to the end. A walk longer than any test list
    // means a cycle: it fails the test and stops.
    std::vector<node *> nodes() const {
        std::vector<node *> seen;
        for (node *n = head; n; n = n->next) {
            if (seen.size() > 1000) {
                ADD_FAILURE() << "list does not end: cycle";
                break;
            }
            seen.push_back(n);
        }
        return seen;
    }
    std::vector<int> values() const {
        std::vector<int> out;
        for (node *n : nodes())
            out.push_back(n->data);
        return out;
    }
};

// One call of an operation: its printed output and the input it left unread.
struct Call {
    std::string out;
    std::string err;
    std::string leftover;
};

template <class F> Call call(List &list, F &&op, std::string_view input = "") {
    harness::StdinFeed feed(input);
    auto captured = harness::capture_result([&] { return op(list.head); });
    list.head = captured.value;
    return {captured.output.out, captured.output.err, feed.leftover()};
}

// True when `part` is `whole` with some elements left out, order kept.
inline bool is_subsequence(const std::vector<node *> &part, const std::vector<node *> &whole) {
    auto it = whole.begin();
    for (node *n : part) {
        it = std::find(it, whole.end(), n);
        if (it == whole.end())
            return false;
        ++it;
    }
    return true;
}

// Runs one row, typing "9" when asked, and checks its output and the values
// it leaves; the caller checks the rest.
inline Call run_row(const Case &c, List &list) {
    const Call result = call(
        list, [&](node *h) { return c.op(h, c.arg); }, "9");
    EXPECT_EQ(result.out, c.out);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(list.values(), c.after);
    return result;
}

} // namespace sll_fixture
