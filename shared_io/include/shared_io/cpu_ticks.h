// The processor time a running process has used, as the kernel counts it.
#pragma once

#include <sys/types.h>

namespace shared_io {

// Clock ticks (sysconf(_SC_CLK_TCK) a second) of processor time, user and
// system, that process pid has used so far; 0 when /proc/PID/stat cannot be
// read. Under qemu-user the emulator of another process is a process like
// any other, and its own time, translation included, is what this reads.
long cpu_ticks(pid_t pid);

} // namespace shared_io
