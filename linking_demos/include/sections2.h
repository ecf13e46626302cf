// extern_var_reader (unit sections2): uses g_ivar2, which the program that
// links the module defines.
#ifndef LINKING_DEMOS_SECTIONS2_H
#define LINKING_DEMOS_SECTIONS2_H

#include <collection_api.h>

COLLECTION_BEGIN_DECLS

// Defined by the program that links extern_var_reader.
extern int g_ivar2;

// Prints g_ivar2 with "%d" (no line end), then stores 20 in it; returns 0.
COLLECTION_API int fun(void);

COLLECTION_END_DECLS

#endif
