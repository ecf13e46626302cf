// The sum module of callbackdemo: it hands its printing operation to the
// calling layer through register_sum_operation.
#include <cstdio>

#include "layers_with_fptr.h"
#include "sum_imple_2.h"
#include "wrapping.h"

int sum(int a, int b) {
    return wrapping_add(a, b);
}

void sum_example_2(int a, int b) {
    int (*op)(int, int) = sum;
    std::printf("%s: Sum (%d, %d) = %d\n", __func__, a, b, op(a, b));
}

void init_sum_module(void) {
    register_sum_operation(sum_example_2);
}
