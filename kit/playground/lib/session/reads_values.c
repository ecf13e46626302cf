/*
 * Searches the help text for the lower-case "typed", at any position.
 */
#include <string.h>

#include "kit.h"

int kit_reads_values(const kit_command *cmd) {
    return strstr(cmd->help, "typed") != NULL;
}
