// The value of a named symbol in the symbol table of an ELF file of this
// tree's class (the test program itself or a program it built).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace linking_demos {

enum class Binding { local, global };

// Value of the first function or variable called `name` with that binding in
// the .symtab of `path`; nothing if there is none.
std::optional<std::uintptr_t> symbol_value(const std::string &path, const std::string &name,
                                           Binding binding);

} // namespace linking_demos
