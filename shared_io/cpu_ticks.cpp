// cpu_ticks (shared_io/cpu_ticks.h).
#include "shared_io/cpu_ticks.h"
#include "shared_io/read_rest.h"

#include <cstdio>
#include <string>

namespace shared_io {

long cpu_ticks(pid_t pid) {
    std::FILE *f = std::fopen(("/proc/" + std::to_string(pid) + "/stat").c_str(), "r");
    if (!f)
        return 0;
    std::string stat = read_rest(f, 4096);
    std::fclose(f);
    // The fields after the command name, which is in parentheses and may
    // hold blanks and parentheses itself: utime and stime are the 12th and
    // 13th of them.
    size_t name_end = stat.rfind(')');
    long utime = 0, stime = 0;
    if (name_end == std::string::npos ||
        std::sscanf(stat.c_str() + name_end + 1,
                    "%*s %*s %*s %*s %*s %*s %*s %*s %*s %*s %*s %ld %ld", &utime, &stime) != 2)
        return 0;
    return utime + stime;
}

} // namespace shared_io
