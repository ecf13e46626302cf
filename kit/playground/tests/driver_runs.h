// Running a built driver of this tree with a script (tests of the playground).
#pragma once
#include <string>

#include <harness/harness.h>

// True when the driver `name` is built in this tree.
bool driver_built(const std::string &name);

// Runs the driver `name` with `script` on its standard input.
harness::RunResult run_driver(const std::string &name, const std::string &script);
