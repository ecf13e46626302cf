// The cheat sheet of dcll/README.md ("Picture it"): every operation run on
// the same five-node ring, its pictures before and after (with the caller's
// tail variable), what it printed and returned, compared byte for byte with
// the README's block. CHEATSHEET_OUT=FILE writes the block this run produced.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <harness/cheatsheet.h>
#include <harness/harness.h>

#include <dcll.h>

#include "dcll_ring.h"

namespace {

// The ring from the head along next, and where the tail variable points.
std::string drawn(const Ring &r) {
    std::vector<int> values;
    const dcll *n = r.head;
    // The null test ends the walk at once on an empty list; the bound of 20 ends it on a ring
    // whose links never lead back to the head.
    while (n && values.size() < 20) {
        values.push_back(n->data);
        n = n->next;
        // Tested after the step, not in the loop condition: n starts at the head, so an earlier
        // test would draw nothing.
        if (n == r.head)
            break;
    }
    // The tail is drawn from its own variable, not from the walk, so the picture shows whether the
    // operation moved it: after i_at_end it names 99, after i_at_begin still 50.
    std::string tail = r.tail ? "[" + std::to_string(r.tail->data) + "]" : "NULL";
    return harness::picture(harness::Picture::dcll, "head", values) + "   tail -> " + tail;
}

// call is the text put on the sheet and op is what runs; nothing ties the two together, so change
// both at once.
struct Row {
    const char *call;
    std::function<int(Ring &)> op;
};

TEST(DcllCheatSheet, MatchesTheReadme) {
    const std::vector<Row> rows = {
        {"isEmpty(&head)", [](Ring &r) { return isEmpty(&r.head); }},
        {"size(&head, &tail)", [](Ring &r) { return size(&r.head, &r.tail); }},
        {"display(&head, &tail)",
         [](Ring &r) {
             // display returns nothing, so the row supplies 0 to fit op, and the sheet shows 0 as
             // returned.
             display(&r.head, &r.tail);
             return 0;
         }},
        {"i_at_begin(&head, &tail, 99)", [](Ring &r) { return i_at_begin(&r.head, &r.tail, 99); }},
        {"i_at_end(&head, &tail, 99)", [](Ring &r) { return i_at_end(&r.head, &r.tail, 99); }},
        {"i_at_pos(&head, 99, 2)", [](Ring &r) { return i_at_pos(&r.head, 99, 2); }},
        {"i_at_pos(&head, 99, 1)", [](Ring &r) { return i_at_pos(&r.head, 99, 1); }},
        {"i_at_pos(&head, 99, 5)", [](Ring &r) { return i_at_pos(&r.head, 99, 5); }},
        {"i_after_pos(&head, 99, 1)", [](Ring &r) { return i_after_pos(&r.head, 99, 1); }},
        {"i_before_num(&head, 99, 30)", [](Ring &r) { return i_before_num(&r.head, 99, 30); }},
        {"i_after_num(&head, 99, 30)", [](Ring &r) { return i_after_num(&r.head, 99, 30); }},
        {"i_before_num(&head, 99, 77)", [](Ring &r) { return i_before_num(&r.head, 99, 77); }},
        {"i_at_mid(&head, &tail, 99)", [](Ring &r) { return i_at_mid(&r.head, &r.tail, 99); }},
        {"i_Penultimate(&head, 99)", [](Ring &r) { return i_Penultimate(&r.head, 99); }},
        {"d_at_begin(&head, &tail)", [](Ring &r) { return d_at_begin(&r.head, &r.tail); }},
        {"d_at_end(&head, &tail)", [](Ring &r) { return d_at_end(&r.head, &r.tail); }},
        {"d_before_pos(&head, 1)", [](Ring &r) { return d_before_pos(&r.head, 1); }},
        {"d_at_pos(&head, 1)", [](Ring &r) { return d_at_pos(&r.head, 1); }},
        {"d_after_pos(&head, 1)", [](Ring &r) { return d_after_pos(&r.head, 1); }},
        {"d_at_pos(&head, 6)", [](Ring &r) { return d_at_pos(&r.head, 6); }},
        {"d_before_num(&head, 30)", [](Ring &r) { return d_before_num(&r.head, 30); }},
        {"d_after_num(&head, 30)", [](Ring &r) { return d_after_num(&r.head, 30); }},
        {"d_at_mid(&head, &tail)", [](Ring &r) { return d_at_mid(&r.head, &r.tail); }},
        {"d_Penultimate(&head)", [](Ring &r) { return d_Penultimate(&r.head); }},
    };

    std::vector<harness::SheetEntry> entries;
    for (const Row &row : rows) {
        // A fresh ring for each row keeps a row's change out of the next row's picture.
        Ring ring({10, 20, 30, 40, 50});
        harness::SheetEntry e;
        e.call = row.call;
        // Drawn before the call, because op changes this same ring in place.
        e.before = drawn(ring);
        int result = 0;
        // The capture hands back the printed text, so the return value leaves through the
        // reference to result.
        harness::Output out = harness::capture([&] { result = row.op(ring); });
        e.after = drawn(ring);
        e.printed = out.out + out.err;
        e.returned = std::to_string(result);
        entries.push_back(e);
    }
    // Entries are passed in row order, so moving a row in the table moves it in the compared block
    // too.
    harness::expect_sheet_in_readme(README_PATH, "cheat sheet: dcll_cheatsheet_test", entries);
}

} // namespace
