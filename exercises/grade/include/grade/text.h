// Text helpers of the grader: visible blanks and line ends, JSON strings,
// the words a message uses for a structure.
#pragma once

#include <string>

#include "model/model.h"

namespace grade {

// How visible() shows what is invisible, said once above a block.
inline constexpr char visible_legend[] = "· a blank, → a tab, ↵ a line end";

// text with every blank, tab and line end shown: "a b\n" gives "a·b↵" and
// a line break after the mark; other control bytes as \xNN. The whole text,
// never cut; empty text as "(nothing)".
std::string visible(const std::string &text);

// s as a JSON string, quotes included.
std::string json_string(const std::string &s);

// "list", "array", "queue", ...: what a message calls the model's structure.
const char *kind_word(const kit_model &m);

} // namespace grade
