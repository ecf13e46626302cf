#include <stack.h>
#include <cstdio>

void stack_display(const Stack *s) {
    if (isEmpty(s->top))
        std::puts("\nStack is Empty!");
    std::puts("\nContents of Stack : ");
    // A top past the last slot would walk off the record: stop at the end.
    int last = s->top < STACK_SIZE ? s->top : STACK_SIZE - 1;
    for (int i = 0; i <= last; ++i)
        std::printf("%d\t", s->items[i]);
    std::putchar('\n');
}
