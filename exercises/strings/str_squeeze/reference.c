/* strings/str_squeeze, a correct answer, as the contract describes it:
 * whenever a character equals the next one, move the rest of the string
 * (its terminator too) one place to the left. */
#include <strings/str_lib.h>
#include <strings/str_primitives.h>

char *str_squeeze(char *str) {
    int len = str_len(str);
    int removed = 0;
    int i = 0;
    /* str[0 .. len - removed] is the string now, its terminator included. */
    while (i < len - removed) {
        if (str[i] == str[i + 1]) {
            /* Move str[i + 1 .. len - removed] one place left. The old last
             * place keeps its old byte, the terminator, so the places given
             * up end as zeros. */
            for (int k = i + 1; k <= len - removed; k++)
                str[k - 1] = str[k];
            removed++;
            /* i stays: the character now at i + 1 may repeat it too. */
        } else {
            i++;
        }
    }
    return str;
}
