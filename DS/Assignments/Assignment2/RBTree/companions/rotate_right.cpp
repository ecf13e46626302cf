/*
 * Mirror of rotate_left: the null test must precede turn, which reads x's links.
 */
#include "../src/rb_side.h"

RBNode *rotate_right(RBNode *x) {
    return x ? turn(x, Side::right) : x;
}
