// extern_var_writer (unit sections3): uses e_ivar1, which the program that
// links the module defines.  It is not the e_ivar1 inside sections2, which is
// local to that unit.
#ifndef LINKING_DEMOS_SECTIONS3_H
#define LINKING_DEMOS_SECTIONS3_H

#include <collection_api.h>

COLLECTION_BEGIN_DECLS

// Defined by the program that links extern_var_writer.
extern int e_ivar1;

// Stores 20 in the external e_ivar1.
COLLECTION_API void fun1(void);

COLLECTION_END_DECLS

#endif
