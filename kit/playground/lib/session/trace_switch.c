#include <string.h>

#include "kit.h"

/* trace on|off: switches the call traces and says what they show, or that
 * the structure has none. */
void kit_trace_switch(const kit_driver *driver, const char *state) {
    kit_tracing = strcmp(state, "on") == 0;
    if (!kit_tracing)
        printf("trace off\n");
    else if (driver->traces)
        printf("trace on: %s\n", driver->traces);
    else
        printf("trace on: %s has no traces (its operations call nothing the playground "
               "watches)\n",
               driver->name);
}
