// Cheat sheets: the README of a list edition shows every operation on one
// five-node example as before/after pictures; a test runs the real
// operations, writes the same text and compares it with the README's block,
// so the two cannot drift apart. The pictures follow kit/pictures/README.md.
#pragma once

#include <string>
#include <vector>

namespace harness {

// Picture kinds of kit/pictures/README.md.
enum class Picture { list, ring, dcll, dlist };

// One picture: "head -> [10] -> [20] -> NULL" and its relatives; an empty
// list is "head -> NULL". dlist values are characters.
std::string picture(Picture kind, const std::string &label, const std::vector<int> &values);

// Text as a C string literal's contents: "\n" for a newline, "\t" for a tab.
std::string c_escaped(const std::string &text);

// One operation of the sheet: the call as written, the values typed at its
// prompts ("" for none), the pictures before and after, what it printed and
// what it returned ("" when it returns only the list).
struct SheetEntry {
    std::string call;
    std::string typed;
    std::string before;
    std::string after;
    std::string printed;
    std::string returned;
};

// The block as the README shows it, entries separated by an empty line.
std::string sheet_text(const std::vector<SheetEntry> &entries);

// Compares the sheet of `entries` with the README's block after
// `<!-- MARKER -->`, as a test expectation. With CHEATSHEET_OUT=FILE in the
// environment it also writes the sheet to FILE, ready to paste.
void expect_sheet_in_readme(const std::string &readme, const std::string &marker,
                            const std::vector<SheetEntry> &entries);

// The first fenced block (``` ... ```) after the line `<!-- MARKER -->` in
// the file, without its fences; "" when the marker or the block is missing.
std::string readme_block(const std::string &path, const std::string &marker);

} // namespace harness
