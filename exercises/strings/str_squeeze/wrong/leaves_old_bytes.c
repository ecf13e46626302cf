/* strings/str_squeeze, a wrong answer: one pass that copies each kept
 * character forward and writes the new terminator, but leaves the old bytes
 * between the new terminator and the old one, where moving the string left
 * leaves zeros.
 *
 * Fails: str_squeeze("aaab") in a 12-byte buffer of '#': the two places given up become zeros
 */
#include <strings/str_primitives.h>

char *str_squeeze(char *str) {
    int w = 0;
    for (int r = 0; str[r] != '\0'; r++) {
        if (w == 0 || str[r] != str[w - 1])
            str[w++] = str[r];
    }
    str[w] = '\0';
    return str;
}
