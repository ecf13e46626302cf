// The variable extern_var_reader reads and writes: a program that links the
// module without a g_ivar2 of its own takes this one, starting at 7.
#include "sections2.h"

int g_ivar2 = 7;
