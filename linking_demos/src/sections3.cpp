// extern_var_writer: writes e_ivar1, defined by the program that links this
// module.
#include "sections3.h"

void fun1(void) {
    e_ivar1 = 20;
}
