// Builds the list 1, 2, 3 node by node with libsll's node type, counts it
// and prints it with libsll's node_count and display_list. The nodes are
// left for the system to take back when the program ends.
#include <stdio.h>
#include <stdlib.h>

#include <singly_linked_list/libsll.h>

// Links a new node holding value at *end; returns the address of its link.
static node **append(node **end, int value) {
    node *fresh = calloc(1, sizeof *fresh);
    if (fresh == NULL)
        exit(1);
    fresh->data = value;
    *end = fresh;
    return &fresh->next;
}

int main(void) {
    node *head = NULL;
    node **end = &head;
    end = append(end, 1);
    end = append(end, 2);
    end = append(end, 3);                 // step: third
    printf("%d nodes", node_count(head)); // step: count
    display_list(head);                   // step: display
    putchar('\n');
    return 0; // step: end
}
