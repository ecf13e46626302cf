#include "kit.h"
#include "session/session_private.h"

/* The state of one playground run (session_private.h). */
const kit_command *kit_running; /* the command being run, for kit_refuse */
int kit_refused;                /* some command was refused: exit status 1 */

int kit_refuse(const char *what) {
    char line[KIT_LINE_MAX * 2];
    snprintf(line, sizeof line, "%s%s%s\n", kit_running ? kit_running->name : "",
             kit_running ? ": " : "", what);
    fflush(stdout);
    kit_record_refusal(line, 1); /* also passes what stdout held, so the order stays */
    fputs(line, stderr);
    kit_refused = 1;
    return KIT_REFUSED;
}
