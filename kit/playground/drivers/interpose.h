/*
 * Watching a library's calls by interposition.
 *
 * A driver that defines a function with the same name as a library export
 * receives the library's own calls to that name: the dynamic linker looks a
 * name up in the program before the libraries. The driver's definition does
 * what it watches for and hands on to the library's definition, found with
 * dlsym(RTLD_NEXT, name): "the next definition of this name after this
 * program".
 */
#ifndef DRIVER_INTERPOSE_H
#define DRIVER_INTERPOSE_H

#include <dlfcn.h>

#include "kit.h"

/* Stores the library's definition of name in the function pointer. */
#define NEXT(name, pointer) (*(void **)&(pointer) = dlsym(RTLD_NEXT, name))

/* Defines RETURNS NAME PARAMS, which notes the call for `trace on` and hands
 * on to the library's NAME with ARGS:
 *   WATCH(int, node_count, (node *list), (list)) */
#define WATCH(returns, name, params, args)                                                         \
    returns name params {                                                                          \
        static returns(*next) params;                                                              \
        if (!next)                                                                                 \
            NEXT(#name, next);                                                                     \
        kit_trace_enter(#name);                                                                    \
        returns result = next args;                                                                \
        kit_trace_leave();                                                                         \
        return result;                                                                             \
    }

#endif /* DRIVER_INTERPOSE_H */
