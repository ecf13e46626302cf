// Fault injection for end-to-end runs of the text tools.
//
// Linked only into test builds of a tool through the target
// collection_fault_shim, which adds -Wl,--wrap=malloc,--wrap=open,
// --wrap=fopen,--wrap=fdopen,--wrap=fputs,--wrap=fgets,--wrap=ferror,
// --wrap=fclose, so that the tool's own calls come here.  A stream made by fdopen counts as opened on the path
// its descriptor leads to, and a path in a variable also names that file in
// another directory.  The faults are chosen by the test through the
// environment:
//   FAULT_MALLOC_FAIL=n        the tool's n-th malloc call (from 1) returns null
//   FAULT_OPEN_WRITE=path      opening path for writing fails: permission denied
//   FAULT_FULL=path FAULT_ROOM=bytes
//                              the disk under path holds only `bytes` bytes
//                              written through fputs; more fails: no space left
//   FAULT_READ=path            reading a stream opened for reading on path
//                              fails: fgets returns null with an input/output
//                              error, and ferror says the stream failed
//   FAULT_CLOSE=path           closing a stream opened on path reports no space
//                              left, as a failed final flush would
//   FAULT_LINK_AT_OPEN=path FAULT_LINK_TO=target FAULT_LINK_KIND=soft|hard
//                              right before the tool's open(2) of path, path
//                              becomes a symbolic or hard link to target, as
//                              another user's program could make it
// With no variable set, every call goes straight to the C library.
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

extern "C" {
void *__real_malloc(size_t size);
int __real_open(const char *path, int flags, ...);
std::FILE *__real_fopen(const char *path, const char *mode);
std::FILE *__real_fdopen(int fd, const char *mode);
int __real_fputs(const char *s, std::FILE *fp);
char *__real_fgets(char *s, int size, std::FILE *fp);
int __real_ferror(std::FILE *fp);
int __real_fclose(std::FILE *fp);
}

namespace {

int malloc_calls;
std::FILE *full_stream, *close_stream, *read_stream;
bool read_failed; // a read of read_stream has failed
long room_left;

bool names(const char *var, const char *path) {
    const char *want = std::getenv(var);
    if (want == nullptr)
        return false;
    const size_t plen = std::strlen(path), wlen = std::strlen(want);
    return std::strcmp(want, path) == 0 || (plen > wlen && path[plen - wlen - 1] == '/' &&
                                            std::strcmp(path + plen - wlen, want) == 0);
}

// Marks a stream just opened on path for the faults the environment asks for.
void watch(std::FILE *fp, const char *path, bool writing) {
    if (fp != nullptr && writing && names("FAULT_FULL", path)) {
        full_stream = fp;
        room_left = std::atol(std::getenv("FAULT_ROOM") ? std::getenv("FAULT_ROOM") : "0");
    }
    if (fp != nullptr && !writing && names("FAULT_READ", path)) {
        read_stream = fp;
        read_failed = false;
    }
    if (fp != nullptr && names("FAULT_CLOSE", path))
        close_stream = fp;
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

extern "C" int __wrap_open(const char *path, int flags, ...) {
    mode_t mode = 0;
    if ((flags & O_CREAT) != 0) {
        va_list args;
        va_start(args, flags);
        mode = static_cast<mode_t>(va_arg(args, int));
        va_end(args);
    }
    const char *target = std::getenv("FAULT_LINK_TO");
    const char *kind = std::getenv("FAULT_LINK_KIND");
    if (target != nullptr && kind != nullptr && names("FAULT_LINK_AT_OPEN", path)) {
        if (std::strcmp(kind, "hard") == 0)
            (void)link(target, path);
        else
            (void)symlink(target, path);
    }
    return __real_open(path, flags, mode);
}

extern "C" std::FILE *__wrap_fopen(const char *path, const char *mode) {
    const bool writing = mode[0] == 'w' || mode[0] == 'a';
    if (writing && names("FAULT_OPEN_WRITE", path)) {
        errno = EACCES;
        return nullptr;
    }
    std::FILE *fp = __real_fopen(path, mode);
    watch(fp, path, writing);
    return fp;
}

extern "C" std::FILE *__wrap_fdopen(int fd, const char *mode) {
    std::FILE *fp = __real_fdopen(fd, mode);
    char link[64], path[4096];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t len = readlink(link, path, sizeof path - 1);
    if (len > 0) {
        path[len] = '\0';
        watch(fp, path, mode[0] == 'w' || mode[0] == 'a');
    }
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

extern "C" char *__wrap_fgets(char *s, int size, std::FILE *fp) {
    if (fp == read_stream) {
        read_failed = true;
        errno = EIO;
        return nullptr;
    }
    return __real_fgets(s, size, fp);
}

extern "C" int __wrap_ferror(std::FILE *fp) {
    if (fp == read_stream && read_failed)
        return 1;
    return __real_ferror(fp);
}

extern "C" int __wrap_fclose(std::FILE *fp) {
    const bool fail = fp == close_stream;
    if (fp == full_stream)
        full_stream = nullptr;
    if (fp == read_stream)
        read_stream = nullptr;
    if (fail)
        close_stream = nullptr;
    const int rc = __real_fclose(fp);
    if (fail) {
        errno = ENOSPC;
        return EOF;
    }
    return rc;
}
