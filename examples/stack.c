/* The stack display (stack_display_unit.o). What to notice: the module calls
 * isEmpty(top) but does not define it; here it comes, with push, from
 * libstack_companions.a. libcqueue has an isEmpty of another shape: a program
 * linking both would silently bind one of them for both callers. */
#include <queue/stack.h>

int main(void) {
    static Stack s = {{0}, -1};
    stack_display(&s);
    push(&s, 7);
    push(&s, -3);
    push(&s, 42);
    stack_display(&s);
    return 0;
}
