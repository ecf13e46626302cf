// The next definition of a name in the search order, for spies that log a
// call and hand it on.
#include "harness/harness.h"

#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>

namespace harness {

void *next_definition_address(const char *name) {
    void *fn = dlsym(RTLD_NEXT, name);
    if (!fn) {
        std::fprintf(stderr, "%s: no definition after the test program's own\n", name);
        std::abort();
    }
    return fn;
}

} // namespace harness
