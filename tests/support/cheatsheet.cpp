// Cheat-sheet text and the README block it is compared with.
#include "harness/cheatsheet.h"

#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>

namespace harness {

// All kinds share one loop and differ in the opening, the joint and the ending. With label "head"
// and values {65, 66}, dlist gives "head: NULL <- [A] <-> [B] -> NULL", while dcll gives "head ->
// [65] <-> [66] <-> back to [65]".
std::string picture(Picture kind, const std::string &label, const std::vector<int> &values) {
    // Must come before the switch, whose circular endings read values[0]. An empty dlist also
    // loses its leading "NULL <-".
    if (values.empty())
        return label + " -> NULL";
    std::string out = label + (kind == Picture::dlist ? ": NULL <- " : " -> ");
    const char *joint = kind == Picture::list || kind == Picture::ring ? " -> " : " <-> ";
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0)
            out += joint;
        out += "[";
        out += kind == Picture::dlist ? std::string(1, static_cast<char>(values[i]))
                                      : std::to_string(values[i]);
        out += "]";
    }
    switch (kind) {
    case Picture::list:
    case Picture::dlist:
        return out + " -> NULL";
    case Picture::ring:
        return out + " -> back to [" + std::to_string(values[0]) + "]";
    case Picture::dcll:
        return out + " <-> back to [" + std::to_string(values[0]) + "]";
    }
    return out;
}

// Only these four characters change; a carriage return or other control byte passes through as it
// is.
std::string c_escaped(const std::string &text) {
    std::string out;
    for (char c : text) {
        if (c == '\n')
            out += "\\n";
        else if (c == '\t')
            out += "\\t";
        else if (c == '"' || c == '\\')
            out += std::string("\\") + c;
        else
            out += c;
    }
    return out;
}

std::string sheet_text(const std::vector<SheetEntry> &entries) {
    std::string out;
    for (const SheetEntry &e : entries) {
        // Each entry ends with its own newline, so one more before every entry but the first makes
        // the empty line between them.
        if (!out.empty())
            out += "\n";
        out += e.call;
        if (!e.typed.empty())
            out += ", typing " + e.typed;
        out += "\n  before:  " + e.before + "\n  after:   " + e.after + "\n";
        out +=
            "  prints:  " + (e.printed.empty() ? "nothing" : "\"" + c_escaped(e.printed) + "\"") +
            "\n";
        if (!e.returned.empty())
            out += "  returns: " + e.returned + "\n";
    }
    return out;
}

// Walks through three states: looking for the marker, looking for the opening fence, collecting
// lines. The marker must be the entire line, so a trailing space or carriage return keeps it from
// matching.
std::string readme_block(const std::string &path, const std::string &marker) {
    std::ifstream in(path);
    std::string line, block;
    bool marked = false, inside = false;
    while (std::getline(in, line)) {
        if (!marked) {
            marked = line == "<!-- " + marker + " -->";
        } else if (!inside) {
            // Only the prefix counts, so an opening fence may carry a language name. Text between
            // marker and fence is skipped.
            inside = line.rfind("```", 0) == 0;
        } else if (line.rfind("```", 0) == 0) {
            return block;
        } else {
            block += line + "\n";
        }
    }
    // Also reached when the closing fence is missing: the lines collected so far are dropped.
    return "";
}

void expect_sheet_in_readme(const std::string &readme, const std::string &marker,
                            const std::vector<SheetEntry> &entries) {
    const std::string sheet = sheet_text(entries);
    // Written before the comparison, so the new text is there even when the expectation fails. The
    // temporary stream closes at the end of the statement.
    if (const char *path = std::getenv("CHEATSHEET_OUT"))
        std::ofstream(path) << sheet;
    EXPECT_EQ(readme_block(readme, marker), sheet)
        << "the cheat sheet in " << readme << " no longer matches what the operations do";
}

} // namespace harness
