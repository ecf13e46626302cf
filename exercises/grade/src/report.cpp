// The checks of grade::Report: each failure becomes one sentence, the
// expected and the got side drawn below it (pictures, visible text or
// lines of events) and the hint the case gives for it.
#include "grade/case.h"
#include "grade/text.h"

#include "render/render.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace grade {

namespace {

// The picture the kit draws for m, every line ended by a line break.
std::string picture(const kit_model &m) {
    char *text = nullptr;
    size_t size = 0;
    FILE *out = open_memstream(&text, &size);
    kit_draw(out, &m);
    std::fclose(out);
    std::string s(text, size);
    std::free(text);
    return s;
}

// The values a model holds in order: a list's or tree's nodes, or the cells
// of a record (the slots in use of a queue, front to rear).
std::vector<int> items(const kit_model &m) {
    std::vector<int> out;
    if (m.node_count > 0 || m.kind == KIT_KIND_LIST || m.kind == KIT_KIND_RING ||
        m.kind == KIT_KIND_DRING || m.kind == KIT_KIND_DLIST || m.kind == KIT_KIND_TREE) {
        for (int i = 0; i < m.node_count; i++)
            out.push_back(m.nodes[i].value);
    } else if (m.kind == KIT_KIND_QUEUE) {
        for (int i = 0; i < m.marked_count; i++)
            out.push_back(m.cells[m.marked[i]]);
    } else {
        for (int i = 0; i < m.cell_count; i++)
            out.push_back(m.cells[i]);
    }
    return out;
}

// The column of the k-th "[" of the picture's first line (the k-th node,
// cell or slot drawn), or -1.
int column_of_item(const std::string &pic, int k) {
    int seen = 0;
    for (size_t i = 0; i < pic.size() && pic[i] != '\n'; i++) {
        if (pic[i] == '[' && seen++ == k)
            return static_cast<int>(i);
    }
    return -1;
}

// The index of the first item that differs, or -1 when both hold the same.
int first_difference(const std::vector<int> &a, const std::vector<int> &b) {
    size_t n = a.size() < b.size() ? a.size() : b.size();
    for (size_t i = 0; i < n; i++)
        if (a[i] != b[i])
            return static_cast<int>(i);
    return a.size() == b.size() ? -1 : static_cast<int>(n);
}

bool same_roots(const kit_model &a, const kit_model &b) {
    if (a.root_count != b.root_count)
        return false;
    for (int i = 0; i < a.root_count; i++) {
        if (a.roots[i].null != b.roots[i].null)
            return false;
        // Node kinds: a root leads to the node of the same place in the walk.
        if (!a.roots[i].null && a.roots[i].to != b.roots[i].to)
            return false;
    }
    return true;
}

bool same_problems(const kit_model &a, const kit_model &b) {
    if (a.problem_count != b.problem_count)
        return false;
    for (int i = 0; i < a.problem_count; i++)
        if (std::string(a.problems[i]) != b.problems[i])
            return false;
    return true;
}

// The queue slots as stored matter too: a slot outside front..rear is free
// whatever it holds, so only the marked ones are compared (items above).
std::string indent(const std::string &block) {
    std::string out;
    size_t start = 0;
    while (start < block.size()) {
        size_t end = block.find('\n', start);
        if (end == std::string::npos)
            end = block.size();
        out += "    " + block.substr(start, end - start) + "\n";
        start = end + 1;
    }
    return out;
}

} // namespace

bool Report::first(const std::string &message, const std::string &hint) {
    if (failed())
        return false;
    message_ = message;
    hint_ = hint;
    return true;
}

void Report::array(const char *label, const std::vector<int> &expected, const std::vector<int> &got,
                   const std::string &hint) {
    kit_model want = array_model(label, expected), have = array_model(label, got);
    structure(want, have, hint);
    kit_model_free(&want);
    kit_model_free(&have);
}

void Report::structure(const kit_model &expected, const kit_model &got, const std::string &hint) {
    std::vector<int> want = items(expected), have = items(got);
    int k = first_difference(want, have);
    if (k < 0 && same_roots(expected, got) && same_problems(expected, got))
        return;
    if (!first(std::string("the ") + kind_word(expected) +
                   " after the call is not the expected one",
               hint))
        return;
    std::string exp_pic = picture(expected), got_pic = picture(got);
    details_ = "  expected:\n" + indent(exp_pic) + "  got:\n";
    std::string got_lines = indent(got_pic);
    int column = k < 0 ? -1 : column_of_item(got_pic, k);
    if (column < 0 && k >= 0)
        column = column_of_item(exp_pic, k); // the got side ended before it
    if (column >= 0) {
        size_t line_end = got_lines.find('\n');
        std::string marker(4 + column, ' ');
        marker += "^ first difference: ";
        if (k < static_cast<int>(have.size()) && k < static_cast<int>(want.size()))
            marker += "expected " + std::to_string(want[k]) + ", got " + std::to_string(have[k]);
        else if (k < static_cast<int>(want.size()))
            marker += "expected " + std::to_string(want[k]) + ", got nothing";
        else
            marker += "expected nothing, got " + std::to_string(have[k]);
        got_lines.insert(line_end + 1, marker + "\n");
    }
    details_ += got_lines;
}

void Report::value(const std::string &what, long long expected, long long got,
                   const std::string &hint) {
    if (expected == got)
        return;
    if (first(what + ": expected " + std::to_string(expected) + ", got " + std::to_string(got),
              hint))
        details_.clear();
}

void Report::output(const std::string &what, const std::string &expected, const std::string &got,
                    const std::string &hint) {
    if (expected == got)
        return;
    if (!first(what + " is not the expected text", hint))
        return;
    details_ = "  expected (" + std::string(visible_legend) + "):\n" + indent(visible(expected)) +
               "  got:\n" + indent(visible(got));
}

void Report::events(const std::string &what, const std::vector<std::string> &expected,
                    const std::vector<std::string> &got, const std::string &hint) {
    if (expected == got)
        return;
    if (!first(what + " are not the expected ones", hint))
        return;
    auto lines = [](const std::vector<std::string> &v) {
        std::string s;
        for (const std::string &e : v)
            s += "    " + e + "\n";
        return v.empty() ? std::string("    (none)\n") : s;
    };
    details_ = "  expected:\n" + lines(expected) + "  got:\n" + lines(got);
}

void Report::fail(const std::string &message, const std::string &hint) {
    if (first(message, hint))
        details_.clear();
}

} // namespace grade
