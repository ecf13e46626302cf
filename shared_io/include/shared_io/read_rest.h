// Reading a stream to its end into a string: the captured output of a
// call, of a child process, of a command.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace shared_io {

// What f holds from its current position to its end, or the first `limit`
// bytes of that when there are more. Neither rewinds nor closes f.
std::string read_rest(std::FILE *f, size_t limit = SIZE_MAX);

} // namespace shared_io
