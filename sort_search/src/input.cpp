#include <sortsearch.h>

#include <my_atoi.h>
#include <typed_line.h>

#include <cstdio>

namespace {

// One typed line, at most 99 characters plus the terminator.
constexpr int line_size = 100;

// Value of the next line; end of input passes a null pointer to my_atoi.
// A line longer than 99 characters is one value too: it is read to its end,
// reported, and taken as -1, like any other text that is not a number, so
// its rest never becomes the next value.
int read_value() {
    char line[line_size];
    switch (read_typed_line(line, line_size, stdin)) {
    case typed_line_end_of_input:
        return my_atoi(nullptr);
    case typed_line_too_long:
        report_long_line(line_size);
        return -1;
    case typed_line_ok:
        break;
    }
    return my_atoi(line);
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
