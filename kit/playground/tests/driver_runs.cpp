#include "driver_runs.h"

#include <sstream>

bool driver_built(const std::string &name) {
    std::istringstream in(DRIVERS_BUILT);
    for (std::string built; std::getline(in, built, ',');)
        if (built == name)
            return true;
    return false;
}

harness::RunResult run_driver(const std::string &name, const std::string &script) {
    return harness::run(std::string(DRIVER_DIR) + "/" + name, {}, script);
}
