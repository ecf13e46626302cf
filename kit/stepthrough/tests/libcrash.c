// Counts a list whose second link was never set properly: libsll's
// node_count follows it and faults inside the library.
#include <stdio.h>
#include <stdlib.h>

#include <singly_linked_list/libsll.h>

int main(void) {
    node *head = calloc(1, sizeof *head);
    if (head == NULL)
        return 1;
    head->data = 1;
    head->next = (node *)16;                // step: bad link
    printf("%d nodes\n", node_count(head)); // step: count
    return 0;
}
