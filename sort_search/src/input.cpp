#include <sortsearch.h>

#include <my_atoi.h>

#include <cstdio>

namespace {

// One typed line, at most 99 characters plus the terminator; a longer line
// arrives in pieces, one value per piece.
constexpr int line_size = 100;

// Value of the next line; end of input passes a null pointer to my_atoi.
int read_value() {
    char line[line_size];
    return my_atoi(std::fgets(line, line_size, stdin));
}

} // namespace

void input(int *arr, int *count, int capacity) {
    std::printf("Enter number of elements in array : ");
    int n = read_value();
    // The array holds `capacity` elements: a larger count is lowered to it,
    // before the prompt, so the prompt tells how many values will be read.
    int room = capacity > 0 ? capacity : 0;
    if (n > room)
        n = room;
    *count = n;
    std::printf("Enter %d numbers : \n", n);
    for (int i = 0; i < n; ++i)
        arr[i] = read_value();
}
