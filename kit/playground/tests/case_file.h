// Reading the playground's case files: blocks of
//   == NAME
//   key: value
//   -- section
//   lines...
//   ==
// Lines starting with '#' outside blocks are comments.
#pragma once
#include <map>
#include <string>
#include <vector>

struct CaseBlock {
    std::string name;
    std::map<std::string, std::string> fields;   // "kind" -> "list"
    std::map<std::string, std::string> sections; // "script" -> text, every line ending in \n
    std::string body;                            // lines after a bare "--"
};

std::vector<CaseBlock> read_case_file(const std::string &path);

// "structure_block": a test name from a structure and a block's name, every
// character other than a letter or digit made '_'.
std::string case_test_name(const std::string &structure, const CaseBlock &block);
