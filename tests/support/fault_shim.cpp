// Fault injection for end-to-end runs of the text tools.
//
// Linked only into test builds of a tool through the target
// collection_fault_shim, which adds -Wl,--wrap=malloc,--wrap=fopen,
// --wrap=fputs,--wrap=fclose, so that the tool's own calls come here.  The
// faults are chosen by the test through the environment:
//   FAULT_MALLOC_FAIL=n        the tool's n-th malloc call (from 1) returns null
//   FAULT_OPEN_WRITE=path      opening path for writing fails: permission denied
//   FAULT_FULL=path FAULT_ROOM=bytes
//                              the disk under path holds only `bytes` bytes
//                              written through fputs; more fails: no space left
//   FAULT_CLOSE=path           closing a stream opened on path reports no space
//                              left, as a failed final flush would
// With no variable set, every call goes straight to the C library.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

extern "C" {
void *__real_malloc(size_t size);
std::FILE *__real_fopen(const char *path, const char *mode);
int __real_fputs(const char *s, std::FILE *fp);
int __real_fclose(std::FILE *fp);
}

namespace {

int malloc_calls;
std::FILE *full_stream, *close_stream;
long room_left;

bool names(const char *var, const char *path) {
    const char *want = std::getenv(var);
    return want != nullptr && std::strcmp(want, path) == 0;
}

} // namespace

extern "C" void *__wrap_malloc(size_t size) {
    const char *fail = std::getenv("FAULT_MALLOC_FAIL");
    if (fail != nullptr && ++malloc_calls == std::atoi(fail)) {
        errno = ENOMEM;
        return nullptr;
    }
    return __real_malloc(size);
}

extern "C" std::FILE *__wrap_fopen(const char *path, const char *mode) {
    const bool writing = mode[0] == 'w' || mode[0] == 'a';
    if (writing && names("FAULT_OPEN_WRITE", path)) {
        errno = EACCES;
        return nullptr;
    }
    std::FILE *fp = __real_fopen(path, mode);
    if (fp != nullptr && writing && names("FAULT_FULL", path)) {
        full_stream = fp;
        room_left = std::atol(std::getenv("FAULT_ROOM") ? std::getenv("FAULT_ROOM") : "0");
    }
    if (fp != nullptr && names("FAULT_CLOSE", path))
        close_stream = fp;
    return fp;
}

extern "C" int __wrap_fputs(const char *s, std::FILE *fp) {
    if (fp == full_stream) {
        const long len = static_cast<long>(std::strlen(s));
        if (len > room_left) {
            errno = ENOSPC;
            return EOF;
        }
        room_left -= len;
    }
    return __real_fputs(s, fp);
}

extern "C" int __wrap_fclose(std::FILE *fp) {
    const bool fail = fp == close_stream;
    if (fp == full_stream)
        full_stream = nullptr;
    if (fail)
        close_stream = nullptr;
    const int rc = __real_fclose(fp);
    if (fail) {
        errno = ENOSPC;
        return EOF;
    }
    return rc;
}
