/* strings/str_squeeze, a wrong answer: after removing a repeat it moves on
 * to the next character, so a run of three keeps two ("aaab" -> "aab").
 *
 * Fails: str_squeeze("aaab"): a run at the start
 */
#include <strings/str_lib.h>
#include <strings/str_primitives.h>

char *str_squeeze(char *str) {
    int len = str_len(str);
    int removed = 0;
    for (int i = 0; i < len - removed; i++) {
        if (str[i] == str[i + 1]) {
            for (int k = i + 1; k <= len - removed; k++)
                str[k - 1] = str[k];
            removed++;
        }
    }
    return str;
}
