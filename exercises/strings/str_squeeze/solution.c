/* strings/str_squeeze: write str_squeeze here, then grade it:
 *
 *     dist/bin/grade strings/str_squeeze solution.c
 *
 * README.md beside this file says what str_squeeze must do. */
#include <stddef.h>
#include <strings/str_primitives.h>

char *str_squeeze(char *str) {
    /* Write the squeeze here. */
    (void)str;
    return NULL;
}
