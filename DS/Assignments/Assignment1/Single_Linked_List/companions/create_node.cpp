// Pointer-to-head list: node factory.
#include <cstdlib>

#include <single_linked_list.h>

// Returns a new unlinked node holding data, or null when no memory can be had.
node *create_node(int data) {
    auto *n = static_cast<node *>(std::malloc(sizeof(node)));
    if (n) {
        n->data = data;
        n->next = nullptr;
    }
    return n;
}
