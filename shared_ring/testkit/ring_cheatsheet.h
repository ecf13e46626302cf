// The cheat sheets of both circular singly linked list editions (csll and
// Singly Circular): each operation run on the same five-node ring, its
// pictures before and after, what it printed and returned, compared with the
// block in the edition's README. Include after the edition's header.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <harness/cheatsheet.h>

#include "ring_testkit.h"

namespace ringsheet {

// One call: what the sheet calls it, the value typed at its prompt ("" for
// none), and the call itself, which may replace the head and returns what a
// query answers ("" when it returns only the head).
struct Row {
    const char *call;
    const char *typed;
    std::function<std::string(s_list *&)> op;
};

// An operation that returns the new head, with or without an argument.
inline std::function<std::string(s_list *&)> head(s_list *(*fn)(s_list *)) {
    return [fn](s_list *&h) {
        h = fn(h);
        return std::string();
    };
}
inline std::function<std::string(s_list *&)> head(s_list *(*fn)(s_list *, int), int arg) {
    return [fn, arg](s_list *&h) {
        h = fn(h, arg);
        return std::string();
    };
}
inline std::string shown(const s_list *n) {
    return n ? "[" + std::to_string(n->data) + "]" : "NULL";
}

inline std::string drawn(s_list *head) {
    ringtest::Walk w = ringtest::walk(head);
    return w.closed ? harness::picture(harness::Picture::ring, "head", w.values)
                    : "broken: " + w.fault;
}

inline void expect_sheet(const char *readme, const char *marker, const std::vector<Row> &rows) {
    std::vector<harness::SheetEntry> entries;
    for (const Row &row : rows) {
        s_list *ring = ringtest::build({10, 20, 30, 40, 50});
        harness::SheetEntry e;
        e.call = row.call;
        e.typed = row.typed;
        e.before = drawn(ring);
        std::string returned;
        harness::StdinFeed feed(std::string(row.typed) + (*row.typed ? "\n" : ""));
        harness::Output out = harness::capture([&] { returned = row.op(ring); });
        e.after = drawn(ring);
        e.printed = out.out + out.err;
        e.returned = returned;
        entries.push_back(e);
        ringtest::release(ring);
    }
    harness::expect_sheet_in_readme(readme, marker, entries);
}

} // namespace ringsheet
