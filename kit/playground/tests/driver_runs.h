// Running a built driver of this tree with a script (tests of the playground).
#pragma once
#include <string>
#include <vector>

#include <harness/harness.h>

// The drivers built in this tree (of the structures of structures.txt).
std::vector<std::string> built_drivers();

// True when the driver `name` is built in this tree.
bool driver_built(const std::string &name);

// Runs the driver `name` with `script` on its standard input.
harness::RunResult run_driver(const std::string &name, const std::string &script);
