/* strings/my_atoi: the value of one typed line, or -1 for anything that is
 * not a number in the 32-bit range. The task is in README.md. */
#include <strings/my_atoi.h>

int my_atoi(const char *text) {
    /* Write the parser here; -2 is no answer at all. */
    (void)text;
    return -2;
}
