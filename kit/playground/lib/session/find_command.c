/*
 * Finds a driver's command by its exact name; the first match wins.
 */
#include <string.h>

#include "kit.h"

const kit_command *kit_find_command(const kit_driver *driver, const char *name) {
    for (int i = 0; i < driver->count; i++)
        if (strcmp(driver->commands[i].name, name) == 0)
            return &driver->commands[i];
    return NULL;
}
