/*
 * Accepts a null `x` and leaves the relinking to turn, which dereferences its argument.
 */
#include "../src/rb_side.h"

RBNode *rotate_left(RBNode *x) {
    return x ? turn(x, Side::left) : x;
}
