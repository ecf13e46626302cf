/*
 * Handles the commands that belong to the playground itself and not to a driver. The name is
 * matched first, then the number of arguments is checked, and only then does anything run, so
 * words[1] exists wherever it is read. Wrong arguments and failed writes go to kit_refuse, and the
 * session goes on.
 */
#include <string.h>

#include "kit.h"
#include "session/session_private.h"

/* Writes the structure as DOT or JSON to the file named by words[1]. */
static void write_view(const kit_driver *driver, const char *name, const char *path, int json) {
    char message[KIT_LINE_MAX + 64];
    if (kit_write_view(driver, path, json)) {
        printf("wrote %s\n", path);
        return;
    }
    snprintf(message, sizeof message, "%s: could not write '%s'", name, path);
    kit_refuse(message);
}

/* The playground's own commands; returns -1 when words name none of them,
 * 0 to stop, 1 to go on. */
int kit_run_builtin(const kit_driver *driver, char **words, int count) {
    char message[KIT_LINE_MAX + 64];
    const char *name = words[0];
    int is_model = strcmp(name, "model") == 0;
    int wanted = strcmp(name, "dot") == 0 || strcmp(name, "trace") == 0 ? 1 : 0;
    /* strcmp gives 0 on a match, so this holds only when the name differs from all of them;
       kit_main then tries the driver's commands. */
    if (strcmp(name, "?") && strcmp(name, "help") && strcmp(name, "quit") && strcmp(name, "draw") &&
        strcmp(name, "reset") && !wanted && !is_model)
        return -1;
    /* count includes the name: "dot" alone has 0 arguments where 1 is wanted and is refused, while
       "model" may have 0 or 1. */
    if (is_model ? count > 2 : count - 1 != wanted) {
        snprintf(message, sizeof message, "%s: expected %s", name,
                 is_model                     ? "at most one file name (model [FILE])"
                 : strcmp(name, "dot") == 0   ? "one file name (dot FILE)"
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
        kit_show(driver, stdout);
    } else if (strcmp(name, "reset") == 0) {
        /* Released before it is shown, so the picture is of the structure after the reset. */
        driver->release();
        kit_show(driver, stdout);
    } else if (strcmp(name, "trace") == 0) {
        if (strcmp(words[1], "on") && strcmp(words[1], "off")) {
            snprintf(message, sizeof message, "trace: expected on or off, not '%s'", words[1]);
            kit_refuse(message);
        } else {
            kit_trace_switch(driver, words[1]);
        }
    } else if (is_model && count == 1) {
        kit_json(stdout, kit_describe(driver), kit_addresses);
    } else {
        /* Only dot and model with a file name get here; is_model chooses JSON over DOT. */
        write_view(driver, name, words[1], is_model);
    }
    return 1;
}
