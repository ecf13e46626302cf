// The calling layer of callbackdemo: it keeps one registered sum operation
// and calls it on request, without knowing which unit provided it.
#ifndef LINKING_DEMOS_LAYERS_WITH_FPTR_H
#define LINKING_DEMOS_LAYERS_WITH_FPTR_H

#include <collection_api.h>

COLLECTION_BEGIN_DECLS

// An operation on two 32-bit integers whose result, if any, is ignored.
typedef void (*sum_operation)(int a, int b);

// The registered operation; null until the first registration.
extern COLLECTION_API sum_operation registered_sum_fun;

// Stores op as the registered operation, replacing any earlier one.
COLLECTION_API void register_sum_operation(sum_operation op);

// Calls the registered operation with a and b.  With nothing registered it
// calls nothing and writes "do_sum: no sum operation registered" as a line
// on standard error.
COLLECTION_API void do_sum(int a, int b);

// Provided by the module that plugs into this layer: registers its sum
// operation through register_sum_operation.
COLLECTION_API void init_sum_module(void);

COLLECTION_END_DECLS

#endif
