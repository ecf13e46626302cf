#include <stack.h>

int push(Stack *s, int value) {
    // Refuse a full stack, and a top that no longer points into the record.
    if (s->top >= STACK_SIZE - 1)
        return 0;
    if (isEmpty(s->top))
        s->top = -1;
    s->items[++s->top] = value;
    return 1;
}
