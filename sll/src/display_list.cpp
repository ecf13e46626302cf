#include <cstdio>

#include "libsll.h"

// Prints "\n\nData::" and every value followed by a blank, no final newline;
// "Linked List is empty" for the empty list.
// O(n): one walk, one printf per node.
void display_list(node *head) {
    if (!head) {
        std::fputs("Linked List is empty", stdout);
        return;
    }
    std::fputs("\n\nData::", stdout);
    for (node *cur = head; cur; cur = cur->next)
        std::printf("%d ", cur->data);
}
