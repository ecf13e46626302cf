// callbackdemo's calling layer: the sum module registers its operation here
// and do_sum calls whatever was registered.  This unit names no operation of
// the module except its initialiser.
#include <cstdio>

#include "layers_with_fptr.h"

sum_operation registered_sum_fun = nullptr;

void register_sum_operation(sum_operation op) {
    registered_sum_fun = op;
}

void do_sum(int a, int b) {
    if (!registered_sum_fun) {
        std::fflush(stdout); // what the program printed so far comes first
        std::fputs("do_sum: no sum operation registered\n", stderr);
        return;
    }
    registered_sum_fun(a, b);
}

int main() {
    int a = 5, b = 10;
    init_sum_module();
    do_sum(a, b);
    return 0;
}
