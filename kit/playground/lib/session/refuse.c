#include "kit.h"
#include "session/session_private.h"

/* The state of one playground run (session_private.h). */
const kit_command *kit_running; /* the command being run, for kit_refuse */
int kit_refused;                /* some command was refused: exit status 1 */

int kit_refuse(const char *what) {
    fflush(stdout);
    if (kit_running)
        fprintf(stderr, "%s: ", kit_running->name);
    fprintf(stderr, "%s\n", what);
    kit_refused = 1;
    return KIT_REFUSED;
}
