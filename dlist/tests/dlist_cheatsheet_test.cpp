// The cheat sheet of dlist/README.md ("Picture it"): every operation run on
// the same five-node list a b c d e, its pictures before and after, what it
// printed and returned, compared byte for byte with the README's block.
// CHEATSHEET_OUT=FILE writes the block this run produced.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <harness/cheatsheet.h>
#include <harness/harness.h>

#include <dlist.h>

#include "dlist_list.h"

namespace {

// Follows only the next links, so a wrong prev would not show in the picture. The walk stops at 20
// characters, which ends it even if the links form a loop; the lists drawn here should hold at
// most six nodes, so the limit cuts none of them short.
std::string drawn(const List &l) {
    std::vector<int> chars;
    for (const dlist *x = l.head; x && chars.size() < 20; x = x->next)
        chars.push_back(x->data);
    return harness::picture(harness::Picture::dlist, "head", chars);
}

// Gives the 1 or 0 of a deletion as text, the form in which a row reports its result.
std::string number(int result) {
    return std::to_string(result);
}
// Lets a void operation fit the same op signature as one with a result: its returned text is
// empty.
std::string nothing() {
    return "";
}

// One entry of the sheet. call is only the text shown and op is what runs, so the two must be
// changed together.
struct Row {
    const char *call;
    std::function<std::string(List &)> op;
};

TEST(DlistCheatSheet, MatchesTheReadme) {
    // The rows become sheet entries in this order.
    const std::vector<Row> rows = {
        {"search(&head, 'c')",
         [](List &l) {
             // A hit is shown as the character in brackets, here "[c]", and a miss as "NULL".
             const dlist *found = search(&l.head, 'c');
             return found ? "[" + std::string(1, static_cast<char>(found->data)) + "]" : "NULL";
         }},
        {"insert_before_num(&head, node 3, 'x')",
         [](List &l) {
             // at counts from 0, so node 3 of the text is at(2), the node holding c; the list
             // becomes a b x c d e.
             insert_before_num(&l.head, l.at(2), 'x');
             return nothing();
         }},
        {"insert_after_num(&head, node 3, 'x')",
         [](List &l) {
             insert_after_num(&l.head, l.at(2), 'x');
             return nothing();
         }},
        {"insert_before_pos(&head, 3, 'x')",
         [](List &l) {
             // The new node goes before the node at position 2, giving a x b c d e.
             insert_before_pos(&l.head, 3, 'x');
             return nothing();
         }},
        {"insert_before_pos(&head, 6, 'x')",
         [](List &l) {
             // The largest position that five nodes accept: 6 - 1 = 5 names the last node, giving
             // a b c d x e.
             insert_before_pos(&l.head, 6, 'x');
             return nothing();
         }},
        {"insert_before_pos(&head, 7, 'x')",
         [](List &l) {
             // One further, 7 - 1 = 6 names no node, so the call prints its refusal and both
             // pictures are alike.
             insert_before_pos(&l.head, 7, 'x');
             return nothing();
         }},
        {"insert_after_num(&head, NULL, 'x')",
         [](List &l) {
             insert_after_num(&l.head, nullptr, 'x');
             return nothing();
         }},
        {"insert_penul(&head, 'x')",
         [](List &l) {
             insert_penul(&l.head, 'x');
             return nothing();
         }},
        {"delete_num(&head, 'c')", [](List &l) { return number(delete_num(&l.head, 'c')); }},
        {"delete_num(&head, 'z')", [](List &l) { return number(delete_num(&l.head, 'z')); }},
        {"delete_after_num(&head, 'c')",
         [](List &l) { return number(delete_after_num(&l.head, 'c')); }},
        {"delete_after_num(&head, 'e')",
         [](List &l) { return number(delete_after_num(&l.head, 'e')); }},
        {"delete_before_num(&head, 'c')",
         [](List &l) { return number(delete_before_num(&l.head, 'c')); }},
        {"delete_before_num(&head, 'a')",
         [](List &l) { return number(delete_before_num(&l.head, 'a')); }},
        {"delete_after_pos(&head, 3)",
         [](List &l) {
             // Removes c, the character at position 3 itself, not the one that follows it.
             delete_after_pos(&l.head, 3);
             return nothing();
         }},
        {"delete_before_pos(&head, 3)",
         [](List &l) {
             // Position 3 - 1 = 2 holds b, so b goes.
             delete_before_pos(&l.head, 3);
             return nothing();
         }},
        {"delete_penul(&head)",
         [](List &l) {
             // The last character is e, and the node before the first e is d, which goes.
             delete_penul(&l.head);
             return nothing();
         }},
    };

    std::vector<harness::SheetEntry> entries;
    for (const Row &row : rows) {
        // A fresh list for each row, so no operation sees the changes of an earlier one.
        List list("abcde");
        harness::SheetEntry e;
        e.call = row.call;
        // Has to be drawn ahead of the call, since the operation changes the list in place.
        e.before = drawn(list);
        std::string returned;
        harness::Output out = harness::capture([&] { returned = row.op(list); });
        e.after = drawn(list);
        // Joins both streams, so text on the error stream would also show up as a difference.
        e.printed = out.out + out.err;
        e.returned = returned;
        entries.push_back(e);
    }
    harness::expect_sheet_in_readme(README_PATH, "cheat sheet: dlist_cheatsheet_test", entries);
}

} // namespace
