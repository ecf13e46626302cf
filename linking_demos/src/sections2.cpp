// extern_var_reader: reads and writes g_ivar2, defined by the program that
// links this module.  Its own e_ivar1 is local to this unit: a program that
// also defines an external e_ivar1 gets two distinct variables.
#include <cstdio>

#include "sections2.h"

// Local to this unit and used by nothing: kept all the same, under its plain
// name (not the C++ one of a static), so the module's symbol table shows a
// local e_ivar1 beside the program's external one.
[[gnu::used]] static int e_ivar1 __asm__("e_ivar1") = 0;

int fun(void) {
    std::printf("%d", g_ivar2);
    g_ivar2 = 20;
    return 0;
}
