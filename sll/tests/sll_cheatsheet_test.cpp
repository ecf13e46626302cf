// The cheat sheet of sll/README.md ("Picture it"): every operation of libsll
// run on the same five-node list, its pictures before and after, what it
// printed and returned, compared byte for byte with the README's block.
// CHEATSHEET_OUT=FILE writes the block this run produced.
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "harness/cheatsheet.h"
#include "sll_fixture.h"

namespace {

using sll_fixture::List;

// What a query returns, as the sheet shows it; "" for an operation that
// returns the head, which the test stores as the caller would.
using Op = std::function<std::string(List &)>;

// Wraps an operation that returns a head so that its result is stored back into the list. An
// insertion at the front or a deletion of the first node moves the head, and both the picture
// taken afterwards and the release of the list walk from `l.head`, so dropping the result would
// leave them on the old first node.
Op head(node *(*fn)(node *)) {
    return [fn](List &l) {
        l.head = fn(l.head);
        return std::string();
    };
}
// The same for operations with a position or a number. `arg` is captured by value because the
// lambda is kept in a row and runs long after this call has returned.
Op head(node *(*fn)(node *, int), int arg) {
    return [fn, arg](List &l) {
        l.head = fn(l.head, arg);
        return std::string();
    };
}
// Null is tested before `data` is read, since a lookup past the end gives null: on the five
// example nodes position 3 shows as "[30]" and position 6 as "NULL".
std::string shown_node(const node *n) {
    return n ? "[" + std::to_string(n->data) + "]" : "NULL";
}

// `typed` is the input without its newline, "" when nothing is typed. It must not be null, because
// the loop reads its first character.
struct Row {
    const char *call;
    const char *typed;
    Op op;
};

// The values are distinct, so a number matches one node at most. 10 and 50 sit at the two ends, 77
// is absent, and 6 is the first position past the end.
std::vector<int> example() {
    return {10, 20, 30, 40, 50};
}

TEST(SllCheatSheet, MatchesTheReadme) {
    const std::vector<Row> rows = {
        {"node_count(head)", "", [](List &l) { return std::to_string(node_count(l.head)); }},
        {"getlast_node(head)", "", [](List &l) { return shown_node(getlast_node(l.head)); }},
        {"return_pos_node(head, 3)", "",
         [](List &l) { return shown_node(return_pos_node(l.head, 3)); }},
        {"return_pos_node(head, 6)", "",
         [](List &l) { return shown_node(return_pos_node(l.head, 6)); }},
        {"display_list(head)", "",
         [](List &l) {
             // Nothing is returned here; the text reaches the sheet as captured output.
             display_list(l.head);
             return std::string();
         }},
        {"insert_begin(head)", "99", head(insert_begin)},
        {"insert_end(head)", "99", head(insert_end)},
        {"insert_n_pos(head, 3)", "99", head(insert_n_pos, 3)},
        {"insert_n_pos(head, 6)", "99", head(insert_n_pos, 6)},
        {"insert_n_pos(head, 7)", "99", head(insert_n_pos, 7)},
        {"insert_before_n_pos(head, 3)", "99", head(insert_before_n_pos, 3)},
        {"insert_after_n_pos(head, 3)", "99", head(insert_after_n_pos, 3)},
        {"insert_after_n_pos(head, 6)", "99", head(insert_after_n_pos, 6)},
        {"insert_before_num_pos(head, 30)", "99", head(insert_before_num_pos, 30)},
        {"insert_after_num_pos(head, 30)", "99", head(insert_after_num_pos, 30)},
        {"insert_after_num_pos(head, 77)", "99", head(insert_after_num_pos, 77)},
        {"insert_middle(head)", "99", head(insert_middle)},
        {"penultimate_node(head)", "99", head(penultimate_node)},
        {"delete_begin(head)", "", head(delete_begin)},
        {"delete_end(head)", "", head(delete_end)},
        {"delete_n_pos(head, 3)", "", head(delete_n_pos, 3)},
        {"delete_n_pos(head, 6)", "", head(delete_n_pos, 6)},
        {"delete_after_n_pos(head, 3)", "", head(delete_after_n_pos, 3)},
        {"delete_after_n_pos(head, 5)", "", head(delete_after_n_pos, 5)},
        {"delete_before_n_pos(head, 3)", "", head(delete_before_n_pos, 3)},
        {"delete_before_n_pos(head, 1)", "", head(delete_before_n_pos, 1)},
        {"delete_after_num_pos(head, 30)", "", head(delete_after_num_pos, 30)},
        {"delete_after_num_pos(head, 50)", "", head(delete_after_num_pos, 50)},
        {"delete_before_num_pos(head, 30)", "", head(delete_before_num_pos, 30)},
        {"delete_before_num_pos(head, 10)", "", head(delete_before_num_pos, 10)},
        {"delete_at_middle(head)", "", head(delete_at_middle)},
        {"delete_penultimate_node(head)", "", head(delete_penultimate_node)},
    };

    std::vector<harness::SheetEntry> entries;
    // Each row gets a fresh list, so no row sees the changes of an earlier one. Entries are
    // collected in row order.
    for (const Row &row : rows) {
        List list(example());
        harness::SheetEntry e;
        e.call = row.call;
        e.typed = row.typed;
        // Taken before the operation runs, because the operation changes this same list in place.
        e.before = harness::picture(harness::Picture::list, "head", list.values());
        std::string returned;
        // "99" is fed as "99\n", while an empty `typed` feeds nothing at all, not even a newline.
        harness::StdinFeed feed(std::string(row.typed) + (*row.typed ? "\n" : ""));
        // The captured output is the result of `capture`, so the operation's own result leaves the
        // lambda through `returned`.
        harness::Output out = harness::capture([&] { returned = row.op(list); });
        e.after = harness::picture(harness::Picture::list, "head", list.values());
        // Error output is placed after standard output, whatever order the two were written in.
        e.printed = out.out + out.err;
        e.returned = returned;
        entries.push_back(e);
    }
    harness::expect_sheet_in_readme(README_PATH, "cheat sheet: sll_cheatsheet_test", entries);
}

} // namespace
