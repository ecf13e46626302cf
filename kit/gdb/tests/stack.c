// A stack (stack.h) set from the arguments: top, then the items from the
// bottom; the other slots stay 0.
#include <stack.h>

#include "fixture.h"

int main(int argc, char **argv) {
    Stack s = {{0}, -1};
    if (argc > 1) {
        s.top = (int)number_arg(argv[1]);
    }
    for (int i = 2; i < argc && i - 2 < STACK_SIZE; i++) {
        s.items[i - 2] = (int)number_arg(argv[i]);
    }
    Stack *sp = &s;
    (void)sp;

    drawn_here();
    return 0;
}
