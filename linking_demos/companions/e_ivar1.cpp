// The external e_ivar1 that extern_var_writer stores into, starting at 0.
// It is not the e_ivar1 inside extern_var_reader, which is local to that unit.
#include "sections3.h"

int e_ivar1 = 0;
