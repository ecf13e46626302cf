/*
 * Splits the comma-separated DRIVERS_BUILT into names and starts a named executable from
 * DRIVER_DIR, with no arguments and the script as input.
 */
#include "driver_runs.h"

#include <sstream>

std::vector<std::string> built_drivers() {
    std::vector<std::string> names;
    std::istringstream in(DRIVERS_BUILT);
    // Empty pieces, as between two adjacent commas, give no name.
    for (std::string name; std::getline(in, name, ',');)
        if (!name.empty())
            names.push_back(name);
    return names;
}

bool driver_built(const std::string &name) {
    for (const std::string &built : built_drivers())
        if (built == name)
            return true;
    return false;
}

harness::RunResult run_driver(const std::string &name, const std::string &script) {
    return harness::run(std::string(DRIVER_DIR) + "/" + name, {}, script);
}
