#include "kit.h"

/* Cuts line into words at blanks, tabs and carriage returns, in place. */
int kit_split_words(char *line, char **words, int max_words) {
    int count = 0;
    char *cur = line;
    for (;;) {
        while (*cur == ' ' || *cur == '\t' || *cur == '\r')
            *cur++ = '\0';
        if (*cur == '\0' || count == max_words)
            return count;
        words[count++] = cur;
        while (*cur && *cur != ' ' && *cur != '\t' && *cur != '\r')
            cur++;
    }
}
