// sum and diff: the two operations packed into libsumdiff, the object
// modules sum_unit and diff_unit, and the program piddemo.
#ifndef LINKING_DEMOS_MATHOPS_H
#define LINKING_DEMOS_MATHOPS_H

#include <collection_api.h>

COLLECTION_BEGIN_DECLS

// a + b, wrapping as two's-complement 32-bit arithmetic; prints nothing.
COLLECTION_API int sum(int a, int b);

// a - b, wrapping as two's-complement 32-bit arithmetic; prints nothing.
COLLECTION_API int diff(int a, int b);

COLLECTION_END_DECLS

#endif
