// Midpoint of an inclusive index range, (low + high) / 2 truncated toward
// zero, formed in 64 bits so that large indexes cannot overflow the sum.
// Internal to the units that include it: no symbol of its own in a module.
#pragma once

namespace sortsearch {
namespace {

inline int midpoint(int low, int high) {
    return static_cast<int>((static_cast<long long>(low) + high) / 2);
}

} // namespace
} // namespace sortsearch
