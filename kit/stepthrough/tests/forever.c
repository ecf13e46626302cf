// Counts the nodes of a list, but forgets to move on to the next node.
#include <stdio.h>
#include <stdlib.h>

#include <singly_linked_list/libsll.h>

int main(void) {
    node second = {2, NULL};
    node first = {1, &second};
    node *head = &first;
    int count = 0;
    node *cur = head;
    while (cur != NULL) // step: loop
        count++;        // step: count
    printf("%d\n", count);
    return 0;
}
