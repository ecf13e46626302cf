// The cheat sheet of this edition's README ("Picture it"): both operations
// and the companions run on the same five-node list, the pictures before and
// after, what they printed and returned, compared byte for byte with the
// README's block. CHEATSHEET_OUT=FILE writes the block this run produced.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <harness/cheatsheet.h>
#include <harness/harness.h>

#include <single_linked_list.h>

#include "ptrhead_list.h"

namespace {

struct Row {
    const char *call;
    std::function<int(List &)> op;
};

TEST(PtrheadCheatSheet, MatchesTheReadme) {
    const std::vector<Row> rows = {
        {"node_count(&head)", [](List &l) { return node_count(&l.head); }},
        {"insert_at_begining(&head, 99)", [](List &l) { return insert_at_begining(&l.head, 99); }},
        {"insert_at_end(&head, 99)", [](List &l) { return insert_at_end(&l.head, 99); }},
        {"insert_after_n_pos(&head, 0, 99)",
         [](List &l) { return insert_after_n_pos(&l.head, 0, 99); }},
        {"insert_after_n_pos(&head, 3, 99)",
         [](List &l) { return insert_after_n_pos(&l.head, 3, 99); }},
        {"insert_after_n_pos(&head, 5, 99)",
         [](List &l) { return insert_after_n_pos(&l.head, 5, 99); }},
        {"insert_after_n_pos(&head, 6, 99)",
         [](List &l) { return insert_after_n_pos(&l.head, 6, 99); }},
        {"insert_after_n_pos(&head, -1, 99)",
         [](List &l) { return insert_after_n_pos(&l.head, -1, 99); }},
    };

    std::vector<harness::SheetEntry> entries;
    for (const Row &row : rows) {
        List list({10, 20, 30, 40, 50});
        harness::SheetEntry e;
        e.call = row.call;
        e.before = harness::picture(harness::Picture::list, "head", list.values(20));
        int result = 0;
        harness::Output out = harness::capture([&] { result = row.op(list); });
        e.after = harness::picture(harness::Picture::list, "head", list.values(20));
        e.printed = out.out + out.err;
        e.returned = std::to_string(result);
        entries.push_back(e);
    }
    harness::expect_sheet_in_readme(README_PATH, "cheat sheet: ptrhead_cheatsheet_test", entries);
}

} // namespace
