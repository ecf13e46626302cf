#include <stack.h>

int pop(Stack *s, int *status) {
    // A top past the last slot is a damaged record: refuse it like an empty one.
    int ok = !isEmpty(s->top) && s->top < STACK_SIZE;
    int value = ok ? s->items[s->top--] : 0;

    if (status)
        *status = ok;
    return value;
}
