// sumdemo: one operation called directly, through a function pointer
// declared in full, and through a pointer of a typedef'd type.
#include <cstdio>

#include "wrapping.h"

extern "C" {

// A pointer to an operation of two 32-bit integers giving one.
typedef int (*sum_fn)(int, int);

// a + b, wrapping as two's-complement 32-bit arithmetic.
int sum(int a, int b) {
    return wrapping_add(a, b);
}

// Prints "Sum (a, b) = a+b" as a line; the pointer is declared in full.
void sum_example_1(int a, int b) {
    int (*op)(int, int) = sum;
    std::printf("Sum (%d, %d) = %d\n", a, b, op(a, b));
}

// Same line as sum_example_1; the pointer takes its type from sum_fn.
void sum_example_2(int a, int b) {
    sum_fn op = sum;
    std::printf("Sum (%d, %d) = %d\n", a, b, op(a, b));
}

} // extern "C"

int main() {
    int a = 5, b = 10;
    std::printf("Sum (%d, %d) = %d\n", a, b, sum(a, b));
    sum_example_1(a, b);
    sum_example_2(a, b);
    return 0;
}
