// A stack of 32-bit signed integers in a fixed array of STACK_SIZE slots,
// index 0 at the bottom, and its display.
//
// The caller owns the Stack record; top is the index of the top element and
// lies below 0 when the stack is empty (set it to -1 before the first use).
//
// The queue of <cqueue.h> has an isEmpty of its own with another signature;
// include only one of the two headers in a translation unit.
#ifndef STACK_H
#define STACK_H

#include <collection_api.h>

#define STACK_SIZE 100

typedef struct Stack {
    int items[STACK_SIZE];
    int top;
} Stack;

COLLECTION_BEGIN_DECLS

// Prints "\nStack is Empty!" as a line when isEmpty(top) says so, then always
// the heading line and the elements bottom first, each as "%d\t", and a line
// end. A top beyond the last slot is taken as the last slot: the display
// never reads past the record.
COLLECTION_API void stack_display(const Stack *s);

// Nonzero when a stack whose top index is top holds no element. The display
// takes this from its link; companions/isEmpty.cpp provides it.
int isEmpty(int top);

// The rest of a minimal stack, in companions/ as well.

// Pushes value. Returns 1 when stored, 0 when the stack is full.
int push(Stack *s, int value);

// Pops the top element and returns it, setting *status to 1; on an empty
// stack returns 0 and sets *status to 0. status may be null.
int pop(Stack *s, int *status);

// The top element, or 0 when the stack is empty.
int peek(const Stack *s);

COLLECTION_END_DECLS

#endif // STACK_H
