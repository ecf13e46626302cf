// malloc that fails on demand.
//
// The test program defines malloc itself, so every call (also from shared
// libraries, which resolve malloc at load time to the program's definition)
// comes here first and is forwarded to the next definition: the C library's,
// or the sanitizer runtime's in the sanitizer tree.
#include "harness/harness.h"

#include <atomic>
#include <cstddef>
#include <dlfcn.h>

namespace {

using malloc_fn = void *(*)(std::size_t);

std::atomic<bool> armed{false};
std::atomic<int> succeed_left{0};
std::atomic<int> fail_left{0};
std::atomic<int> refused{0};

malloc_fn next_malloc() {
    static std::atomic<malloc_fn> next{nullptr};
    malloc_fn fn = next.load();
    if (!fn) {
        fn = reinterpret_cast<malloc_fn>(dlsym(RTLD_NEXT, "malloc"));
        next.store(fn);
    }
    return fn;
}

bool refuse_this_call() {
    if (!armed.load())
        return false;
    if (succeed_left.load() > 0) {
        --succeed_left;
        return false;
    }
    if (fail_left.load() > 0) {
        --fail_left;
        ++refused;
        return true;
    }
    return false;
}

} // namespace

extern "C" void *malloc(std::size_t size) {
    if (refuse_this_call())
        return nullptr;
    return next_malloc()(size);
}

namespace harness {

AllocFailure::AllocFailure(int succeed_first, int fail_count) {
    next_malloc(); // resolve before arming
    succeed_left = succeed_first;
    fail_left = fail_count;
    refused = 0;
    armed = true;
}

AllocFailure::~AllocFailure() { armed = false; }

int AllocFailure::failed() const { return refused.load(); }

} // namespace harness
