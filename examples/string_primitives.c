/* Two string primitives, str_squeeze_unit.o and rem_sstr_unit.o, over the
 * string library libstr.so. What to notice: both change the string in place;
 * the modules are position independent and take str_len, sub_str and str_cpy
 * from the library when the program is loaded. */
#include <stdio.h>
#include <strings/str_primitives.h>

int main(void) {
    char a[] = "bookkeeper  needs  tea", b[] = "hello world";
    printf("str_squeeze: %s\n", str_squeeze(a));
    rem_sstr(b, "lo w");
    printf("rem_sstr(\"hello world\", \"lo w\"): %s\n", b);
    return 0;
}
