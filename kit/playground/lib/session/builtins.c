#include <string.h>

#include "kit.h"
#include "session/session_private.h"

/* The playground's own commands; returns -1 when words name none of them,
 * 0 to stop, 1 to go on. */
int kit_run_builtin(const kit_driver *driver, char **words, int count) {
    char message[KIT_LINE_MAX + 64];
    const char *name = words[0];
    int wanted = strcmp(name, "dot") == 0 || strcmp(name, "trace") == 0 ? 1 : 0;
    if (strcmp(name, "?") && strcmp(name, "help") && strcmp(name, "quit") && strcmp(name, "draw") &&
        strcmp(name, "reset") && !wanted)
        return -1;
    if (count - 1 != wanted) {
        snprintf(message, sizeof message, "%s: expected %s", name,
                 strcmp(name, "dot") == 0     ? "one file name (dot FILE)"
                 : strcmp(name, "trace") == 0 ? "on or off (trace on|off)"
                                              : "no argument");
        kit_refuse(message);
        return 1;
    }
    if (strcmp(name, "quit") == 0)
        return 0;
    if (strcmp(name, "?") == 0 || strcmp(name, "help") == 0) {
        kit_print_menu(driver);
    } else if (strcmp(name, "draw") == 0) {
        driver->draw(stdout);
    } else if (strcmp(name, "reset") == 0) {
        driver->release();
        driver->draw(stdout);
    } else if (strcmp(name, "trace") == 0) {
        if (strcmp(words[1], "on") && strcmp(words[1], "off")) {
            snprintf(message, sizeof message, "trace: expected on or off, not '%s'", words[1]);
            kit_refuse(message);
        } else {
            kit_tracing = strcmp(words[1], "on") == 0;
        }
    } else if (!kit_write_dot(driver, words[1])) {
        snprintf(message, sizeof message, "dot: could not write '%s'", words[1]);
        kit_refuse(message);
    } else {
        printf("wrote %s\n", words[1]);
    }
    return 1;
}

