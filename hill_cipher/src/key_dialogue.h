// The key entry dialogue, shared by get_key_matrix and the Hill cipher
// driver: both read their key with exactly this code, and both leave
// my_atoi to the link.
#pragma once

#include <my_atoi.h>
#include <typed_line.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>

namespace {

// One typed entry: at most 99 characters plus the terminator.
constexpr int entry_line_size = 100;

// Reports a failure through perror after flushing standard output, so the
// prompt comes before its report in a piped or logged run.
void report_failure(const char *what) {
    std::fflush(stdout);
    std::perror(what);
}

// Reads row x col entries, row after row, into key_matrix[i * col + j] and
// echoes them. Returns 1, or 0 after reporting end of input or a refused
// entry through perror, or a line longer than 99 characters (read to its
// end, so it never answers the next prompt); the entries read before stay
// stored.
int read_key_matrix(int row, int col, int *key_matrix) {
    std::printf("%dx%d key matrix\n", row, col);
    for (int i = 0; i < row; ++i) {
        for (int j = 0; j < col; ++j) {
            std::printf("key_matrix[%d][%d] : ", i, j);
            char ch_num[entry_line_size];
            // The report describes this read's own error, not an older one.
            errno = 0;
            const TypedLine got = read_typed_line(ch_num, entry_line_size, stdin);
            if (got == typed_line_end_of_input) {
                report_failure("Enter numbers");
                return 0;
            }
            if (got == typed_line_too_long) {
                report_long_line(entry_line_size);
                return 0;
            }
            int num = my_atoi(ch_num);
            if (num == -1) {
                report_failure("Not a valid no");
                return 0;
            }
            key_matrix[static_cast<std::size_t>(i) * col + j] = num;
        }
    }
    for (int i = 0; i < row; ++i) {
        for (int j = 0; j < col; ++j)
            std::printf("%d ", key_matrix[static_cast<std::size_t>(i) * col + j]);
        std::putchar('\n');
    }
    return 1;
}

} // namespace
