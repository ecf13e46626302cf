#include <cstdio>
#include <cstdlib>

#include "libsll.h"

// Asks for a value ("\nEnter The Data:"), reads it with %d and returns a new
// unlinked node holding it. Unreadable or missing input leaves the value 0
// and the offending characters unread. The prompt and the read come first,
// so a failed allocation still consumes the value; it returns null after
// "\nMalloc Is failed...".
node *create_node(void) {
    int value = 0;
    std::fputs("\nEnter The Data:", stdout);
    if (std::scanf("%d", &value) != 1)
        value = 0;

    node *fresh = static_cast<node *>(std::malloc(sizeof *fresh));
    if (!fresh) {
        std::fputs("\nMalloc Is failed...", stdout);
        return nullptr;
    }
    fresh->data = value;
    fresh->next = nullptr;
    return fresh;
}
