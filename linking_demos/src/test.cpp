// strcpydemo: a call into the project's string library, which the dynamic
// loader maps when the program starts.
#include <cstdio>

#include "str_lib.h"

int main() {
    char src[] = "Tolimar ";
    char dst[sizeof src] = "Quend";
    str_cpy(dst, src);
    std::puts(dst);
    return 0;
}
