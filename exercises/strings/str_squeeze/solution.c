/* strings/str_squeeze: reduce every run of equal neighbouring characters of
 * a string to one character, in place. The task is in README.md. */
#include <stddef.h>
#include <strings/str_primitives.h>

char *str_squeeze(char *str) {
    /* Write the squeeze here. */
    (void)str;
    return NULL;
}
