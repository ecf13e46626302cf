/* strings/str_squeeze, a wrong answer: the move stops before the
 * terminator, so the last character stays doubled at the end ("aaab" ->
 * "abbb").
 *
 * Fails: str_squeeze("aaab"): a run at the start
 */
#include <strings/str_lib.h>
#include <strings/str_primitives.h>

char *str_squeeze(char *str) {
    int len = str_len(str);
    int removed = 0;
    int i = 0;
    while (i < len - removed - 1) {
        if (str[i] == str[i + 1]) {
            for (int k = i + 1; k < len - removed; k++)
                str[k - 1] = str[k];
            removed++;
        } else {
            i++;
        }
    }
    return str;
}
