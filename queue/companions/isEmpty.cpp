/*
 * Counts every negative top as empty, so -30 serves like -1.
 */
#include <stack.h>

int isEmpty(int top) {
    return top < 0;
}
