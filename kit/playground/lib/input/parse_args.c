#include <limits.h>
#include <string.h>

#include "kit.h"

/* The n-th blank-separated name of args (the last one again for the
 * arguments of a variadic command), copied into name. */
static void argument_name(const kit_command *cmd, int n, char *name, int size) {
    const char *cur = cmd->args;
    const char *start = cur;
    int length = 0;
    for (int i = 0; i <= n && *cur; i++) {
        while (*cur == ' ')
            cur++;
        start = cur;
        while (*cur && *cur != ' ')
            cur++;
        length = (int)(cur - start);
    }
    if (length >= size)
        length = size - 1;
    memcpy(name, start, (size_t)length);
    name[length] = '\0';
}

static int argument_count(const kit_command *cmd) {
    int count = 0;
    for (const char *cur = cmd->args; *cur;) {
        while (*cur == ' ')
            cur++;
        if (!*cur)
            break;
        count++;
        while (*cur && *cur != ' ')
            cur++;
    }
    return count;
}

/* Checks the argument words of cmd: their number, that each is an integer,
 * and that each lies in the command's range. One line on failure:
 *   insert_n_pos: missing argument POS (usage: insert_n_pos POS)
 *   insert_end: unexpected argument '3' (usage: insert_end); values are typed at
 *     the operation's own prompt, not on the command line
 *   insert_n_pos: POS must be an integer, not 'abc' (usage: insert_n_pos POS)
 *   set: ROW must be from 0 to 8, not '9' (usage: set ROW COL VALUE) */
int kit_parse_args(const kit_command *cmd, char **words, int count, long long *values,
                   char *message, int message_size) {
    const int wanted = argument_count(cmd);
    const char *space = wanted ? " " : "";
    const char *dots = cmd->variadic ? "..." : "";
    long long min = cmd->min, max = cmd->max;
    if (min == 0 && max == 0) {
        min = INT_MIN;
        max = INT_MAX;
    }
    char name[32];
    if (count < wanted) {
        argument_name(cmd, count, name, (int)sizeof name);
        snprintf(message, (size_t)message_size, "%s: missing argument %s (usage: %s%s%s%s)",
                 cmd->name, name, cmd->name, space, cmd->args, dots);
        return 0;
    }
    if ((!cmd->variadic && count > wanted) || count > KIT_MAX_ARGS) {
        int extra = cmd->variadic ? KIT_MAX_ARGS : wanted;
        snprintf(message, (size_t)message_size, "%s: unexpected argument '%s' (usage: %s%s%s%s)%s",
                 cmd->name, words[extra], cmd->name, space, cmd->args, dots,
                 kit_reads_values(cmd) ? "; values are typed at the operation's own prompt, "
                                         "not on the command line"
                                       : "");
        return 0;
    }
    for (int i = 0; i < count; i++) {
        argument_name(cmd, i, name, (int)sizeof name);
        if (!kit_parse_integer(words[i], &values[i])) {
            snprintf(message, (size_t)message_size,
                     "%s: %s must be an integer, not '%s' (usage: %s%s%s%s)", cmd->name, name,
                     words[i], cmd->name, space, cmd->args, dots);
            return 0;
        }
        if (values[i] < min || values[i] > max) {
            snprintf(message, (size_t)message_size,
                     "%s: %s must be from %lld to %lld, not '%s' (usage: %s%s%s%s)", cmd->name,
                     name, min, max, words[i], cmd->name, space, cmd->args, dots);
            return 0;
        }
    }
    return 1;
}
