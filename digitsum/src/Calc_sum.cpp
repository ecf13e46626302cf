// Digit summer: reads one typed line (at most 99 characters) and prints the
// sum of the decimal digits in it.  Ends with status 0 on every path.
#include "get_sum.h"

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
    if (std::fgets(line, 100, stdin) == nullptr) {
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
