/*
 * Reads case files line by line and turns block names into test names. Inside a block, lines are
 * fields until the first "--" or "-- section" line; from there they are added to the text that the
 * latest such line chose. Lines outside blocks are dropped.
 */
#include "case_file.h"

#include <cctype>
#include <fstream>

std::vector<CaseBlock> read_case_file(const std::string &path) {
    std::vector<CaseBlock> blocks;
    std::ifstream in(path);
    std::string line;
    CaseBlock *cur = nullptr;
    std::string *text = nullptr; // the section being filled
    while (std::getline(in, line)) {
        if (!cur) {
            if (line.rfind("== ", 0) == 0) {
                blocks.push_back(CaseBlock{line.substr(3), {}, {}, {}});
                // The pointer stays valid because blocks grows only while cur is null.
                cur = &blocks.back();
                text = nullptr;
            }
            continue;
        }
        if (line == "==") {
            cur = nullptr;
        } else if (line == "--") {
            text = &cur->body;
        } else if (line.rfind("-- ", 0) == 0) {
            text = &cur->sections[line.substr(3)];
        } else if (text) {
            *text += line + "\n";
        } else {
            size_t colon = line.find(':');
            // Skips the colon and one blank: in "kind: list" the colon is at 4 and the value
            // starts at 6. A bare "key:" gives an empty value.
            std::string value = colon + 1 < line.size() ? line.substr(colon + 2) : "";
            cur->fields[line.substr(0, colon)] = value;
        }
    }
    return blocks;
}

std::string case_test_name(const std::string &structure, const CaseBlock &block) {
    std::string name = structure + "_" + block.name;
    for (char &c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}
