// The sum module that plugs into layers_with_fptr (its init_sum_module is
// declared there).  Delivered alone as the object module sum_module_unit.
#ifndef LINKING_DEMOS_SUM_IMPLE_2_H
#define LINKING_DEMOS_SUM_IMPLE_2_H

#include <collection_api.h>

COLLECTION_BEGIN_DECLS

// a + b, wrapping as two's-complement 32-bit arithmetic; prints nothing.
COLLECTION_API int sum(int a, int b);

// Prints "sum_example_2: Sum (a, b) = a+b" as a line, calling sum through a
// function pointer.
COLLECTION_API void sum_example_2(int a, int b);

COLLECTION_END_DECLS

#endif
