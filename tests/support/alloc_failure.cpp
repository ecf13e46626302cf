// malloc that fails on demand.
//
// The test program defines malloc itself, so every call (also from shared
// libraries, which resolve malloc at load time to the program's definition)
// comes here first and is forwarded to the real allocator: the sanitizer
// runtime's in the sanitizer tree, the C library's otherwise. The sanitizer
// runtime allocates while it starts, before it can check anything, so this
// unit is built without instrumentation and never looks symbols up.
#include "harness/harness.h"

#include <atomic>
#include <cstddef>

namespace {

std::atomic<bool> armed{false};
std::atomic<int> succeed_left{0};
std::atomic<int> fail_left{0};
std::atomic<int> refused{0};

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

extern "C" {
void *__libc_malloc(std::size_t size);
// Present only when the sanitizer runtime is loaded.
void *__interceptor_malloc(std::size_t size) __attribute__((weak));

void *malloc(std::size_t size) {
    if (refuse_this_call())
        return nullptr;
    return __interceptor_malloc ? __interceptor_malloc(size) : __libc_malloc(size);
}
}

namespace harness {

AllocFailure::AllocFailure(int succeed_first, int fail_count) {
    succeed_left = succeed_first;
    fail_left = fail_count;
    refused = 0;
    armed = true;
}

AllocFailure::~AllocFailure() {
    armed = false;
}

int AllocFailure::failed() const {
    return refused.load();
}

} // namespace harness
