// Command line of `elfinfo`: `elfinfo -h|-S <object file>`.
#include "myelf_functions.h"

#include <cstdio>
#include <cstring>

#include <sys/stat.h>

namespace {

// A directory opens for reading on Linux but holds no bytes to show.
bool is_directory(std::FILE *fp) {
    struct stat st;
    return fstat(fileno(fp), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace

// Opens the file named by the second argument and prints its file header
// ("-h") or its section header table ("-S"); any other option prints
// nothing. Missing arguments and a file that cannot be loaded get a one-line
// message. The exit status is 0 on every path; the input stream stays open
// until the process ends.
int main(int argc, char **argv) {
    if (argc < 3) {
        std::puts("Pass option and object file as command line arguments");
        return 0;
    }
    std::FILE *fp = std::fopen(argv[2], "r");
    if (fp == nullptr || is_directory(fp)) {
        std::puts("Error in loading object file!!!");
        return 0;
    }
    if (std::strcmp(argv[1], "-h") == 0)
        elfhdr_print(fp);
    if (std::strcmp(argv[1], "-S") == 0)
        section_hdr_print(fp);
    return 0;
}
