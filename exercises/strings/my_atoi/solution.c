/* strings/my_atoi: write my_atoi here, then grade it:
 *
 *     dist/bin/grade strings/my_atoi solution.c
 *
 * README.md beside this file says what my_atoi must do. */
#include <strings/my_atoi.h>

int my_atoi(const char *text) {
    /* Write the parser here; -2 is no answer at all. */
    (void)text;
    return -2;
}
