/* Companion: called by the edition's modules, not part of the edition. */
#include <scll.h>

/* The ring algorithm itself lives in shared_ring/include/ring_ops.h: this
 * edition and csll are one ring with one set of rules and messages, so both
 * call the same code and cannot drift apart. */
#include <ring_ops.h>

/* Prompts "\nEnter The Data:", reads the value with "%d" (0 when no number can
 * be read) and returns a new unlinked node holding it; null after "\nMalloc Is
 * failed..." when memory runs out. */
scll *create_node(void) {
    return ring::create();
}
