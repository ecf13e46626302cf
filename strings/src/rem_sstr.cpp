#include "str_primitives.h"
#include "str_lib.h"

char *rem_sstr(char *str, const char *part) {
    const int len = str_len(part);
    char *p = sub_str(str, part);
    if (p == nullptr)
        return nullptr;
    // The tail after the occurrence moves left over it; str_cpy copies
    // forward, which is right for this overlap.
    str_cpy(p, p + len);
    return p;
}
