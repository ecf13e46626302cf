// piddemo: shows the identity of the running process and where the code of
// sum lies in it, then waits for a key so both can be inspected from outside.
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <unistd.h>

#include "mathops.h"

int main() {
    std::printf("PID = %d\n", static_cast<int>(getpid()));
    int c = sum(9, 4);
    int d = diff(2, 8);
    std::printf("Value of  c = %d\n", c);
    std::printf("Value of  d = %d\n", d);
    // The whole address, however wide code addresses are.
    std::printf("Address of  sum = 0x%08" PRIxPTR "\n", reinterpret_cast<std::uintptr_t>(&sum));
    // The lines must be out before waiting, also when stdout is a pipe.
    std::fflush(stdout);
    std::getchar();
    return 0;
}
