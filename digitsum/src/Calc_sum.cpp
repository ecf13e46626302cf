// Digit summer: reads one typed line (at most 99 characters) and prints the
// sum of the decimal digits in it.  Ends with status 0 on every path.
#include "get_sum.h"
#include "typed_line.h"

#include <cstdio>
#include <cstdlib>

int main() {
    int found = 0;
    char *line = static_cast<char *>(std::malloc(100));
    if (line == nullptr) {
        std::puts("Not enough memory for the line");
        return 0;
    }

    std::printf("Enter the String Number : ");
    // At most 99 characters are summed; the rest of a longer line is read
    // and dropped, so that it is never left for the next program (at a
    // terminal, the shell) to read as a command.
    if (read_typed_line(line, 100, stdin) == typed_line_end_of_input) {
        std::puts("Number not entered");
    } else {
        const int sum = get_sum(line, &found);
        if (found)
            std::printf("Sum = %d\n", sum);
        else
            std::puts("No number found");
    }
    std::free(line);
    return 0;
}
