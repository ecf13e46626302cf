/*
 * Reads without moving top; 0 can also be a stored value.
 */
#include <stack.h>

int peek(const Stack *s) {
    return !isEmpty(s->top) && s->top < STACK_SIZE ? s->items[s->top] : 0;
}
